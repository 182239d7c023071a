// The base of everything that gives a scene object looks or behaviour.
#pragma once

#include "engine/core/container.h"
#include "engine/core/subscription.h"
#include "engine/core/task_scope.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace lorvane::inline engine {

class Stage;

// Made by SceneObject::Add. It has no object yet in its constructor, is injected when its object joins the
// stage, and wakes the first time the object is active there.
class Component : public SceneElement, public Injectable {
 public:
  virtual ~Component();

  SceneObject& Object() const;
  // Null while the object is not on stage.
  Stage* GetStage() const { return Object().GetStage(); }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable: enabled, on an active object, on stage.
  bool IsActiveAndEnabled() const { return running_; }

  // Both end when the object is destroyed.
  CompositeDisposable Disposable;
  TaskScope& Tasks();

 protected:
  Component();

  // Right after Add, on stage or not: the place to build child objects.
  virtual void OnAdded() {}
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first Update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only if it has woken.
  virtual void OnDestroy() {}
  // The object's size or pivot changed.
  virtual void OnRectChanged() {}

  // Something that shows or takes the pointer has changed.
  void RequestRedraw() const { Object().RequestRedraw(); }

 private:
  friend class SceneObject;
  friend class Stage;

  void SyncLifecycle();
  void TearDown();
  // An exception is logged, so that one faulty component does not stop the others.
  void Call(void (Component::*hook)());

  mutable SceneObject* object_ = nullptr;
  // Once the object has let go of its components, they hold on to it instead.
  mutable Ref<SceneObject> deadObject_;
  std::unique_ptr<TaskScope> tasks_;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool scheduled_ = false;
};

}  // namespace lorvane::inline engine
