// One loaded scene: a tree of objects and the container that they and its services are injected from.
#pragma once

#include <functional>
#include <string>

#include "engine/core/container.h"
#include "engine/scene/scene_object.h"

namespace lorvane::inline engine {

class Scene;

struct SceneDefinition {
  std::string Name;
  // Builds the scene's objects under its root and binds its services. Nothing is awake or injected yet.
  std::function<void(Scene&)> Build;
};

// Bound in its own container, as the place to put what is created later: `popup->SetParent(scene_->Root())`.
class Scene {
 public:
  Scene(std::string name, Container& parent);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Disposes the services, then destroys the objects, and only then frees the services.
  ~Scene();

  const std::string& Name() const { return root_->Name(); }
  // Fills the screen.
  SceneObject& Root() const { return *root_; }
  Container& Services() { return container_; }

  // Makes and injects the services, wakes the objects, then initialises the services.
  void Open(SceneObject& stageRoot);

 private:
  class Curtain;

  Container container_;
  Ref<SceneObject> root_;
  SceneObject* stageRoot_ = nullptr;
};

// Makes a component injectable, keeping it safe to touch for as long as the container lasts.
template <class... Contracts, class T>
Container::Binding BindComponent(Container& container, T& component) {
  return container.BindInstance<Contracts...>(std::shared_ptr<T>(component.shared_from_this(), &component));
}

}  // namespace lorvane::inline engine
