// The base of every kind of popup: one long-lived object that takes each of its displays from loading to
// closing. See docs/popups.md.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/inject.h"
#include "engine/core/lifecycle.h"
#include "engine/ui/button.h"
#include "navigation/popups/popup_flow_exposer.h"
#include "navigation/popups/queue/popup_flow.h"

namespace lorvane::inline engine {
class Assets;
class Scene;
}  // namespace lorvane::inline engine
namespace lorvane::contracts {
class INavigationBlockedStream;
class INavigationPause;
}  // namespace lorvane::contracts
namespace lorvane::presentation {
class CameraStackManager;
class Kit;
class SfxController;
}  // namespace lorvane::presentation

namespace lorvane::navigation {

class INavigationBackStream;

// Derive from PopupFlowEntity<YourExposer> and declare a `static constexpr PopupKind Kind`.
// PopupFlowEntity<> is any kind at all.
template <class Exposer = void>
class PopupFlowEntity;

template <>
class PopupFlowEntity<void> : public Injectable, public IPopupFlowEntity, public IDisposable {
 public:
  const PopupKind& GetKind() const final { return kind_; }
  // For BindPopupFlowEntity.
  void SetKind(const PopupKind& kind) { kind_ = kind; }

  // Both ask the queue for a display at once.
  PopupFlowToken Display();
  Observable<Unit> DisplayAndGetClosedStream() { return GetClosedStream(Display()); }
  // Fires once, when that display has ended (at once for a late subscriber), and completes.
  Observable<Unit> GetClosedStream(PopupFlowToken token) const;
  // What a signal on the kind's IShowPopupFlowStream does.
  virtual void OnShowRequested() { Display(); }

  // Ends its displays, wherever they are. An override calls this too.
  void Dispose() override;

 protected:
  using Buttons = std::vector<Ref<Button>>;

  PopupFlowEntity();
  ~PopupFlowEntity() override;

  // The button that is tapped first, with the click sound; or, in silence, an empty handle for a back request
  // while the display is in front. Cancelled when the display closes. May be raced with WhenAny.
  Task<Ref<Button>> WaitForButtonOrBack(PopupFlowToken token, const Buttons& buttons);
  // The same, for a step that the back key must not skip.
  Task<Ref<Button>> WaitForButton(PopupFlowToken token, const Buttons& buttons);
  // Those made while the display is in front.
  Observable<Unit> BackRequests(PopupFlowToken token) const;
  // Open, and not behind another.
  bool IsActive(PopupFlowToken token) const;

  // Plays the way out and ends the display. The living loop may go on afterwards. A second call only waits.
  Task<> Close(PopupFlowToken token);
  // Ends the display at once, and cancels its living loop.
  void Release(PopupFlowToken token);
  void ChangeDepth(PopupFlowToken token, int depth);

  void PlayClick() const;
  void BlockNavigation(bool blocked) const;
  // Blocks input until the result is destroyed, however the step ends.
  Subscription BlockNavigationForNow() const;

  // These three end with the kind.
  CancellationToken Lifetime() const { return Tasks.Token(); }
  CompositeDisposable Disposable;
  TaskScope Tasks;

 private:
  struct Instance;
  using InstancePtr = std::shared_ptr<Instance>;

  // The bridge to the hooks that know the exposer's type.
  virtual Ref<PopupFlowExposer> FindExposer(const SceneObject& root) const = 0;
  virtual std::string_view ExposerName() const = 0;
  virtual void Configure(PopupFlowToken token, PopupFlowExposer& exposer) = 0;
  virtual void BeforeOpen(PopupFlowToken token, PopupFlowExposer& exposer) = 0;
  virtual Task<> Live(PopupFlowExposer& exposer, PopupFlowToken token, CancellationToken cancellation) = 0;
  virtual void BeforeClose(PopupFlowToken token, PopupFlowExposer& exposer) = 0;

  Task<> Load(PopupFlowToken token, CancellationToken cancellation) final;
  Task<> Open(PopupFlowToken token, int depth, CancellationToken cancellation) final;
  void Pause(PopupFlowToken token, int backDepth) final;
  void Resume(PopupFlowToken token, int frontDepth) final;

  Task<> Instantiate(InstancePtr instance);
  Task<> RunLivingLoop(InstancePtr instance);
  Task<> PlayOut(InstancePtr instance);
  void End(const InstancePtr& instance);
  InstancePtr Find(PopupFlowToken token) const;
  Subscription PauseNavigation(std::string reason) const;
  Task<Ref<Button>> FirstChoice(PopupFlowToken token, const Buttons& buttons, Observable<Unit> backRequests);

  Inject<Container> container_{*this};
  Inject<Assets> assets_{*this};
  Inject<Scene> scene_{*this};
  Inject<IPopupFlowManager> queue_{*this};
  Inject<presentation::CameraStackManager> cameras_{*this};
  Inject<presentation::SfxController> sfx_{*this};
  Inject<contracts::INavigationBlockedStream> blocked_{*this};
  Inject<INavigationBackStream> back_{*this};
  InjectOptional<contracts::INavigationPause> navigation_{*this};

  PopupKind kind_;
  std::map<PopupFlowToken, InstancePtr> instances_;
};

template <class Exposer>
class PopupFlowEntity : public PopupFlowEntity<> {
 public:
  using ExposerType = Exposer;

 protected:
  // Fills a fresh instance of the template, which is on stage but not yet seen.
  virtual void ConfigureExposer(PopupFlowToken, Exposer&) {}
  // After the kind's delay, just before the way in.
  virtual void OnBeforeOpen(PopupFlowToken, Exposer&) {}
  // What the display does once it has come in; it ends it with `co_await Close(token)`. It needs no clean-up
  // for the display's sake: if it is cancelled the display is released, and if it throws, logged and closed.
  virtual Task<> LivingLoop(Ref<Exposer> exposer, PopupFlowToken token, CancellationToken cancellation) = 0;
  virtual void OnBeforeClose(PopupFlowToken, Exposer&) {}

 private:
  static Exposer& Typed(PopupFlowExposer& exposer) { return static_cast<Exposer&>(exposer); }

  Ref<PopupFlowExposer> FindExposer(const SceneObject& root) const final { return root.Get<Exposer>(); }
  std::string_view ExposerName() const final { return QualifiedTypeName<Exposer>(); }
  void Configure(PopupFlowToken token, PopupFlowExposer& exposer) final {
    ConfigureExposer(token, Typed(exposer));
  }
  void BeforeOpen(PopupFlowToken token, PopupFlowExposer& exposer) final {
    OnBeforeOpen(token, Typed(exposer));
  }
  void BeforeClose(PopupFlowToken token, PopupFlowExposer& exposer) final {
    OnBeforeClose(token, Typed(exposer));
  }
  Task<> Live(PopupFlowExposer& exposer, PopupFlowToken token, CancellationToken cancellation) final {
    return LivingLoop(exposer.Root().Get<Exposer>(), token, cancellation);
  }
};

}  // namespace lorvane::navigation
