#include "navigation/popups/popup_flow_entity.h"

#include <stdexcept>

#include "contracts/navigation/navigation_blocked_stream.h"
#include "contracts/navigation/navigation_pause.h"
#include "engine/assets/assets.h"
#include "engine/core/completion_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/stage.h"
#include "navigation/views/navigation_back_stream.h"
#include "navigation/views/view_entity.h"
#include "presentation/assets/template.h"
#include "presentation/camera/camera_stack_manager.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::navigation {

// One display, from the start of its load. Steps share it, so it is still there when their wait ends.
struct PopupFlowEntity<>::Instance {
  PopupFlowToken Token;
  // Cancelled when the display is cut short, but not when it closes.
  CancellationSource Life;
  // Cancelled as soon as it starts to close.
  CancellationSource Interaction = CancellationSource::Linked(Life.Token());
  CompletionSource<> Ended{};

  Ref<SceneObject> Root{};
  Ref<PopupFlowExposer> Exposer{};
  bool Active = false;
  bool Closing = false;

  Subscription InputBlock{};
  Subscription NavigationPause{};
  Subscription Removal{};
};

PopupFlowEntity<>::PopupFlowEntity() = default;
PopupFlowEntity<>::~PopupFlowEntity() = default;

PopupFlowToken PopupFlowEntity<>::Display() {
  return Tasks.HasEnded() ? PopupFlowToken{} : queue_->Add(*this);
}

Observable<Unit> PopupFlowEntity<>::GetClosedStream(PopupFlowToken token) const {
  if (Tasks.HasEnded()) return Observable<Unit>::Never();
  return Observable<Unit>::Defer([weakQueue = std::weak_ptr(queue_.Shared()), token] {
    const auto queue = weakQueue.lock();
    if (!queue || !queue->Contains(token)) return Observable<Unit>::Return({});
    return queue->Closed()
        .Where([token](const PopupFlowState& ended) { return ended.Token == token; })
        .Take(1)
        .AsUnit();
  });
}

void PopupFlowEntity<>::Dispose() {
  Disposable.Dispose();
  Tasks.End();
  while (!instances_.empty()) Release(instances_.begin()->first);
  queue_->RemoveAll(*this);
}

Task<> PopupFlowEntity<>::Load(PopupFlowToken token, CancellationToken cancellation) {
  const auto instance =
      std::make_shared<Instance>(token, CancellationSource::Linked(cancellation, Lifetime()));
  instances_[token] = instance;
  // Whoever takes the token out of the queue, and a step that fails does, also clears the screen.
  instance->Removal = GetClosedStream(token).Subscribe([this, token] { Release(token); });

  // Until its pictures are read too, so that nothing moves behind a popup that is about to come in.
  CompositeDisposable whileLoading;
  if (kind_.LoadBlockNavigation) {
    whileLoading.Add(BlockNavigationForNow());
    whileLoading.Add(PauseNavigation(fmt::format("LoadAddressableViewAsync {}", kind_.Address)));
  }
  co_await Instantiate(instance);
  if (!instance->Root)
    throw std::runtime_error(fmt::format("No object loaded for address {}", kind_.Address));
  instance->Exposer = FindExposer(*instance->Root);
  if (!instance->Exposer) {
    throw std::runtime_error(fmt::format("Missing component {} on Popup {}", ExposerName(), kind_.Address));
  }
  instance->Exposer->Canvas->SetEnabled(false);
  Configure(token, *instance->Exposer);
  // As a view does, it comes on screen once other threads have read its pictures, so that no frame of its
  // entrance waits for them.
  co_await assets_->ReadAhead(PicturesUnder(*instance->Root)).FirstAsync(instance->Life.Token());
}

// From the kind's own container, which may be a view's and know more than the scene's does.
Task<> PopupFlowEntity<>::Instantiate(InstancePtr instance) {
  co_await NextPhase(FramePhase::PostLateUpdate, instance->Life.Token());
  instance->Root = presentation::BuildTemplate(*container_, kind_.Address);
  if (!instance->Root) co_return;
  Stage::SetContainer(*instance->Root, *container_);
  instance->Root->SetParent(scene_->Root());
}

Task<> PopupFlowEntity<>::Open(PopupFlowToken token, int depth, CancellationToken) {
  const InstancePtr instance = instances_.at(token);
  const Ref<PopupFlowExposer> exposer = instance->Exposer;
  const CancellationToken untilClosing = instance->Interaction.Token();
  if (instance->Closing) co_return;

  exposer->ViewInPlayableData.EvaluateFirstFrame();
  exposer->Canvas->SetEnabled(true);
  exposer->SetDepth(depth);
  cameras_->AddCanvasToStack(exposer->Canvas);
  instance->NavigationPause = PauseNavigation(ClassNameOf(*this));
  instance->Active = true;

  instance->InputBlock = BlockNavigationForNow();
  try {
    if (kind_.Delay != 0s) co_await Delay(kind_.Delay, untilClosing);
    BeforeOpen(token, *exposer);
    co_await exposer->ViewInPlayableData.PlayThenWhilePlayingAsync(untilClosing);
  } catch (const OperationCanceled&) {
    if (instance->Closing) co_return;
    throw;
  }
  instance->InputBlock.Dispose();
  Tasks.Forget(RunLivingLoop(instance));
}

Task<> PopupFlowEntity<>::RunLivingLoop(InstancePtr instance) {
  try {
    co_await Live(*instance->Exposer, instance->Token, instance->Life.Token());
    co_return;
  } catch (const OperationCanceled&) {
    if (instance->Closing || !Find(instance->Token)) co_return;
    // The loop may have been holding input back.
    BlockNavigation(false);
    Release(instance->Token);
    co_return;
  } catch (...) {
    log::Exception(std::current_exception(),
                   fmt::format("Living loop of Popup {} raises an exception", NameOf(Id())));
  }
  co_await Close(instance->Token);
}

void PopupFlowEntity<>::Pause(PopupFlowToken token, int backDepth) {
  const InstancePtr instance = Find(token);
  if (!instance) throw std::out_of_range(fmt::format("There is no display {} to pause", token.ToString()));
  instance->Active = false;
  ChangeDepth(token, backDepth);
}

void PopupFlowEntity<>::Resume(PopupFlowToken token, int frontDepth) {
  const InstancePtr instance = Find(token);
  if (!instance) return queue_->Remove(token);
  instance->Active = true;
  ChangeDepth(token, frontDepth);
}

void PopupFlowEntity<>::ChangeDepth(PopupFlowToken token, int depth) {
  const InstancePtr instance = Find(token);
  if (!instance || !instance->Exposer) return;
  instance->Exposer->SetDepth(depth);
  cameras_->UpdateCanvasInStack(instance->Exposer->Canvas);
}

Task<> PopupFlowEntity<>::Close(PopupFlowToken token) {
  const InstancePtr instance = Find(token);
  if (!instance) return CompletedTask();
  if (!instance->Exposer) {
    // It is still loading, so there is nothing to see go.
    Release(token);
    return CompletedTask();
  }
  // The kind owns the way out, so that it finishes even if the caller stops waiting.
  if (!std::exchange(instance->Closing, true)) Tasks.Forget(PlayOut(instance));
  return instance->Ended.Wait(Lifetime());
}

Task<> PopupFlowEntity<>::PlayOut(InstancePtr instance) {
  instance->Interaction.Cancel();
  if (instance->InputBlock.IsDisposed()) instance->InputBlock = BlockNavigationForNow();
  try {
    BeforeClose(instance->Token, *instance->Exposer);
    co_await instance->Exposer->ViewOutPlayableData.PlayThenWhilePlayingAsync(instance->Life.Token());
  } catch (...) {
    log::Exception(std::current_exception(), fmt::format("Cannot close Popup {}", NameOf(Id())));
  }
  End(instance);
}

void PopupFlowEntity<>::Release(PopupFlowToken token) {
  const InstancePtr instance = Find(token);
  if (instance) {
    instance->Life.Cancel();
    End(instance);
  } else if (queue_->Contains(token)) {
    queue_->Remove(token);
  }
}

void PopupFlowEntity<>::End(const InstancePtr& instance) {
  if (instances_.erase(instance->Token) == 0) return;
  instance->Removal.Dispose();
  if (instance->Exposer) cameras_->RemoveCanvasFromStack(instance->Exposer->Canvas);
  // It is only destroyed at the end of the frame: one of its buttons may be what has brought us here.
  if (instance->Root) instance->Root->SetActive(false).Destroy();
  instance->InputBlock.Dispose();
  instance->NavigationPause.Dispose();
  if (queue_->Contains(instance->Token)) queue_->Remove(instance->Token);
  instance->Ended.TrySetResult();
}

PopupFlowEntity<>::InstancePtr PopupFlowEntity<>::Find(PopupFlowToken token) const {
  const auto found = instances_.find(token);
  return found == instances_.end() ? nullptr : found->second;
}

bool PopupFlowEntity<>::IsActive(PopupFlowToken token) const {
  const InstancePtr instance = Find(token);
  return instance && instance->Active;
}

Observable<Unit> PopupFlowEntity<>::BackRequests(PopupFlowToken token) const {
  return back_->AsUnit().TakeUntil(Lifetime()).Where([this, token] { return IsActive(token); });
}

Task<Ref<Button>> PopupFlowEntity<>::WaitForButtonOrBack(PopupFlowToken token, const Buttons& buttons) {
  return FirstChoice(token, buttons, BackRequests(token));
}

Task<Ref<Button>> PopupFlowEntity<>::WaitForButton(PopupFlowToken token, const Buttons& buttons) {
  return FirstChoice(token, buttons, Observable<Unit>::Never());
}

// A plain wait and no coroutine: when it loses a race it is dropped, and cannot click later.
Task<Ref<Button>> PopupFlowEntity<>::FirstChoice(PopupFlowToken token, const Buttons& buttons,
                                                 Observable<Unit> backRequests) {
  const InstancePtr instance = Find(token);
  if (!instance) throw OperationCanceled();

  std::vector choices{Observable<Ref<Button>>::Never(), backRequests.Select([] { return Ref<Button>(); })};
  for (const Ref<Button>& button : buttons) {
    if (!button) continue;
    choices.push_back(button->OnClickAsObservable().Select([this, button] {
      PlayClick();
      return button;
    }));
  }
  return Observable<Ref<Button>>::MergeAll(choices).FirstAsync(instance->Interaction.Token());
}

void PopupFlowEntity<>::PlayClick() const { sfx_->PlayClick(); }

void PopupFlowEntity<>::BlockNavigation(bool blocked) const { blocked_->BlockNavigation(blocked); }

Subscription PopupFlowEntity<>::BlockNavigationForNow() const {
  BlockNavigation(true);
  return Subscription([blocked = blocked_.Shared()] { blocked->BlockNavigation(false); });
}

Subscription PopupFlowEntity<>::PauseNavigation(std::string reason) const {
  if (!navigation_) return {};
  const contracts::PauseToken pause = navigation_->Pause(std::move(reason));
  return Subscription([navigation = navigation_.Shared(), pause] { navigation->TryToResume(pause); });
}

}  // namespace lorvane::navigation
