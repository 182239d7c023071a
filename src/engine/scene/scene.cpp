#include "engine/scene/scene.h"

#include "engine/scene/stage.h"

namespace lorvane::inline engine {

// Bound first, so it is initialised first: once every service exists, and before any of them starts.
class Scene::Curtain : public IInitializable {
 public:
  explicit Curtain(Scene* scene) : scene_(*scene) {}
  void Initialize() override { scene_.root_->SetParent(*scene_.stageRoot_); }

 private:
  Scene& scene_;
};

Scene::Scene(std::string name, Container& parent)
    : container_(&parent), root_(SceneObject::Create(std::move(name))) {
  root_->Stretch();
  Stage::SetContainer(*root_, container_);
  container_.Bind<Curtain>(this);
  container_.BindReference(*this);
}

Scene::~Scene() {
  container_.Dispose();
  root_->DestroyNow();
}

void Scene::Open(SceneObject& stageRoot) {
  stageRoot_ = &stageRoot;
  container_.Start();
}

}  // namespace lorvane::inline engine
