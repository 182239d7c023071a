/*
 * Takes a component through waking, enabling, disabling and teardown as its own flag and its
 * object's state change. SyncLifecycle compares what should run with what does, so a repeated call
 * without a change does nothing. Hooks go through Call, which logs whatever they throw.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace lorvane::inline engine {

Component::Component() = default;
Component::~Component() = default;

SceneObject& Component::Object() const {
  if (object_) return *object_;
  if (IsAlive()) throw std::logic_error("A component has no object until it is added to one: use OnAdded");

  // Its object was dropped without ever being on stage.
  deadObject_ = SceneObject::Create({});
  deadObject_->DestroyNow();
  return *(object_ = deadObject_.Get());
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_) SyncLifecycle();
}

TaskScope& Component::Tasks() {
  if (!tasks_) {
    tasks_ = std::make_unique<TaskScope>();
    // TearDown has already passed, so a scope made now has to end at once.
    if (!IsAlive()) tasks_->End();
  }
  return *tasks_;
}

void Component::SyncLifecycle() {
  if (!awake_ && object_->live_ && IsAlive()) {
    awake_ = true;
    object_->Inject(*this);
    Call(&Component::Awake);
  }
  // Worked out after Awake, so a component that disables itself there is not enabled in this pass.
  const bool shouldRun = awake_ && enabled_ && object_->live_;
  if (running_ == shouldRun) return;

  // Set before the hook runs, so that a hook calling SetEnabled compares against the new state.
  running_ = shouldRun;
  object_->MarkLayoutDirty();
  if (running_) GetStage()->Schedule(*this);
  Call(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::TearDown() {
  if (tasks_) tasks_->End();
  Disposable.Dispose();
  if (awake_) Call(&Component::OnDestroy);
  MarkDead();
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    log::Exception(std::current_exception(), ClassNameOf(*this) + " on " + Object().Path());
  }
}

}  // namespace lorvane::inline engine
