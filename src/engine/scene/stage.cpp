/*
 * Takes the scene tree through the phases of a frame and keeps its picture current. Layout is
 * settled before input, before late updates and at the end of the frame, after doomed objects are
 * gone. Scheduled components are started and updated from one list, which drops those that no
 * longer run. Changes raise revision_, and Composed rebuilds the compositor only when that number
 * has moved, so hit tests and drawing share one result.
 */
#include "engine/scene/stage.h"

#include <utility>

#include "engine/core/frame_loop.h"
#include "engine/scene/camera.h"
#include "engine/scene/drawable.h"

namespace lorvane::inline engine {
namespace {

// A layout settles in two or three rounds. One that fights with itself is left for the next frame.
constexpr int MaxLayoutRounds = 8;

}  // namespace

Stage::Stage(FrameLoop& loop, const Font& font, Vec2i pixelSize)
    : font_(font), screen_(pixelSize), input_(*this), root_(SceneObject::Create({})) {
  // The root has no parent to join, so it is put on stage by hand. Its container follows in
  // BindTo.
  root_->EnterStage(*this);
  root_->RefreshLiveness();
  FitRootToScreen();
  screen_.Changed().Subscribe([this](Unit) { FitRootToScreen(); }).AddTo(subscriptions_);
  loop.OnEveryFrame(FramePhase::Input, [this] { ReadInput(); }).AddTo(subscriptions_);
  loop.OnEveryFrame(FramePhase::Update, [this] { Update(); }).AddTo(subscriptions_);
  loop.OnEveryFrame(FramePhase::LateUpdate, [this] { LateUpdate(); }).AddTo(subscriptions_);
  loop.OnEveryFrame(FramePhase::EndOfFrame, [this] { EndFrame(); }).AddTo(subscriptions_);
}

// The teardown still uses the stage's members, so it cannot wait for root_ to be released.
Stage::~Stage() { root_->DestroyNow(); }

void Stage::BindTo(Container& container) {
  container.BindReference(*this);
  container.BindReference(screen_);
  container.BindReference(input_);
  SetContainer(*root_, container);
}

void Stage::SetContainer(SceneObject& root, Container& container) { root.container_ = &container; }

void Stage::FitRootToScreen() {
  root_->SetSize(screen_.WorldRect().Size());
  ++revision_;
}

void Stage::Schedule(Component& component) {
  if (!std::exchange(component.scheduled_, true)) scheduled_.push_back(component);
}

void Stage::ReadInput() {
  UpdateLayout();
  input_.ProcessEvents();
}

void Stage::Update() {
  // By index: components that are enabled along the way join the list.
  for (std::size_t i = 0; i < scheduled_.size(); ++i) {
    Component& component = *scheduled_[i];
    if (component.running_ && !std::exchange(component.started_, true)) component.Call(&Component::Start);
    // Asked again, because Start may have stopped the component.
    if (component.running_) component.Call(&Component::Update);
  }
}

void Stage::LateUpdate() {
  UpdateLayout();
  for (std::size_t i = 0; i < scheduled_.size(); ++i) {
    Component& component = *scheduled_[i];
    // A component scheduled after this frame's updates has not started, so it waits for the next
    // frame.
    if (component.running_ && component.started_) component.Call(&Component::LateUpdate);
  }
}

void Stage::EndFrame() {
  // Destroying may doom further objects, so this repeats until none are left.
  while (!doomed_.empty()) {
    for (const Ref<SceneObject>& object : std::exchange(doomed_, {})) object->DestroyNow();
  }
  // Clearing the flag lets Schedule add the component again later.
  for (const Ref<Component>& component : scheduled_) component->scheduled_ = component->running_;
  std::erase_if(scheduled_, [](const Ref<Component>& component) { return !component->scheduled_; });
  UpdateLayout();
}

void Stage::UpdateLayout() {
  // A call from inside a controller returns here instead of arranging recursively.
  if (std::exchange(arranging_, true)) return;
  for (int round = 0; round < MaxLayoutRounds; ++round) {
    if (!root_->NeedsLayout(Axis::Horizontal) && !root_->NeedsLayout(Axis::Vertical)) break;
    // Widths come first, so heights can be measured from them.
    root_->Arrange(Axis::Horizontal);
    root_->Arrange(Axis::Vertical);
  }
  arranging_ = false;
}

void Stage::ListCameras() {
  cameraOrder_.clear();
  for (const Camera* base : baseCameras_) {
    cameraOrder_.push_back(base);
    for (const CameraStack::Entry& entry : base->Stack().Entries()) {
      if (entry.Overlay->IsActiveAndEnabled()) cameraOrder_.push_back(entry.Overlay.Get());
    }
  }
}

const Compositor& Stage::Composed() {
  UpdateLayout();
  // The revision is noted before composing, so a change made meanwhile still leads to a new
  // drawing.
  if (std::exchange(composedRevision_, revision_) != revision_) {
    ListCameras();
    compositor_.Compose(*root_, cameraOrder_, true);
  }
  return compositor_;
}

Ref<SceneObject> Stage::HitTest(Vec2 worldPoint) {
  const Drawable* const hit = Composed().HitTest(worldPoint);
  return hit ? Ref<SceneObject>(hit->Object()) : nullptr;
}

const DrawList& Stage::Drawing() {
  Composed().Fill(drawing_);
  drawing_.View = screen_.WorldRect();
  drawing_.Background = baseCameras_.empty() ? Color::Black() : baseCameras_.front()->Background();
  return drawing_;
}

}  // namespace lorvane::inline engine
