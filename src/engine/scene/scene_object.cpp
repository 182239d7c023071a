// The tree and its lifetimes. Rectangles and layout are in scene_object_layout.cpp.
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/scene/canvas.h"
#include "engine/scene/drawable.h"
#include "engine/scene/stage.h"

namespace lorvane::inline engine {
namespace {

// Callbacks may add, move or destroy what is being walked, so walks that make them go over a copy.
template <class T>
std::vector<T> CopyOf(const std::vector<T>& items) {
  // The copied handles also keep each item alive while its callbacks run.
  return items;
}

}  // namespace

// The returned handle is made from the object before the temporary shared_ptr goes, so the object
// never lacks an owner.
Ref<SceneObject> SceneObject::Create(std::string name) {
  return *std::make_shared<SceneObject>(Passkey{}, std::move(name));
}

SceneObject::SceneObject(Passkey, std::string name) : name_(std::move(name)) {}

// Handles elsewhere can keep children or components longer than this object, so their pointers
// back to it are cleared. After TearDown there are no slots left; the second loop is for a tree
// dropped without being destroyed.
SceneObject::~SceneObject() {
  for (const auto& child : children_) child->parent_ = nullptr;
  for (const Slot& slot : slots_) {
    slot.Owner->object_ = nullptr;
    slot.Owner->MarkDead();
    slot.Owner->TearDown();
  }
}

SceneObject& SceneObject::SetName(std::string name) {
  name_ = std::move(name);
  return *this;
}

// An empty path above adds no slash: below the stage's unnamed root, "play" inside "menu" gives
// "menu/play".
std::string SceneObject::Path() const {
  const std::string above = parent_ ? parent_->Path() : std::string{};
  return above.empty() ? name_ : above + '/' + name_;
}

SceneObject& SceneObject::AddChild(std::string name) { return Create(std::move(name))->SetParent(*this); }

SceneObject& SceneObject::SetParent(SceneObject& parent) {
  if (dying_) return *this;
  // IsWithin counts the object itself, so it cannot become its own parent either.
  if (parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");
  // This comes before the next check because TearDown clears a dying parent's stage_, and the move
  // would then throw instead of ending the object.
  if (stage_ && parent.dying_) {
    Destroy();
    return *this;
  }
  if (stage_ && !parent.stage_) throw std::logic_error(Path() + " cannot be taken off stage");

  // Detach drops the old parent's handle, which may be the last one.
  const Ref<SceneObject> self = *this;
  Detach();
  parent_ = &parent;
  parent.children_.push_back(self);
  Resize();
  // Resize marks nothing when the size stays the same, yet the new parent's group has one more
  // child to place.
  MarkLayoutDirty();

  // The order matters: the whole tree gets its stage and containers, then every component is
  // injected, then they wake, and only then do the tree's own containers start.
  const bool entering = !stage_ && parent.stage_ && !parent.dying_;
  if (entering) {
    EnterStage(*parent.stage_);
    InjectTree();
  }
  RefreshLiveness();
  if (entering) StartContainers();
  return *this;
}

void SceneObject::Detach() {
  if (!parent_) return;
  // Done while parent_ is still set, so that the marks reach the group being left.
  MarkLayoutDirty();
  const Ref<SceneObject> self = *this;
  std::erase(std::exchange(parent_, nullptr)->children_, self);
}

int SceneObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &Ref<SceneObject>::Get) - siblings.begin());
}

SceneObject& SceneObject::SetSiblingIndex(int index) {
  if (!parent_) return *this;
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + SiblingIndex();
  // Out-of-range indices go to the nearest end, which is how BringToFront can pass the largest
  // int. With children A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return *this;
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  MarkLayoutDirty();
  return *this;
}

SceneObject& SceneObject::BringToFront() { return SetSiblingIndex(std::numeric_limits<int>::max()); }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

SceneObject& SceneObject::SetActive(bool active) {
  if (active_ == active) return *this;
  active_ = active;
  // Marked while live_ still has its old value, so switching off a visible object asks for a
  // redraw.
  MarkLayoutDirty();
  RefreshLiveness();
  return *this;
}

void SceneObject::RefreshLiveness() {
  if (!stage_) return;
  // The whole tree is switched before any component hears of it.
  SetLive(!parent_ || parent_->live_);
  SyncComponents();
}

void SceneObject::SetLive(bool parentLive) {
  live_ = parentLive && active_ && !dying_;
  for (const auto& child : children_) child->SetLive(live_);
}

void SceneObject::SyncComponents() {
  for (const Slot& slot : CopyOf(slots_)) slot.Owner->SyncLifecycle();
  for (const auto& child : CopyOf(children_)) child->SyncComponents();
}

// The slot is filled before OnAdded, so the component can already be looked up from there. Off
// stage it is not injected yet; InjectTree does that when the tree enters.
void SceneObject::Attach(const std::shared_ptr<Component>& component) {
  Component* const raw = component.get();
  raw->object_ = this;
  slots_.push_back({component, dynamic_cast<ILayoutElement*>(raw), dynamic_cast<ILayoutController*>(raw),
                    dynamic_cast<Drawable*>(raw), dynamic_cast<IDrawModifier*>(raw)});
  raw->OnAdded();
  // OnAdded may have destroyed the object, which happens at once off stage.
  if (!IsAlive()) return raw->TearDown();
  MarkLayoutDirty();
  if (stage_) Inject(*raw);
  raw->SyncLifecycle();
}

SceneObject& SceneObject::SetInstaller(std::function<void(Container&)> installer) {
  if (stage_) throw std::logic_error(Path() + " is on stage already, too late for an installer");
  installer_ = std::move(installer);
  return *this;
}

// Goes from the top down, so a container made here finds its parent container already in place.
// The installer is taken out before it is called and so runs once.
void SceneObject::EnterStage(Stage& stage) {
  stage_ = &stage;
  if (installer_) {
    ownContainer_ = std::make_unique<Container>(NearestContainer());
    container_ = ownContainer_.get();
    std::exchange(installer_, nullptr)(*container_);
  }
  for (const auto& child : CopyOf(children_)) child->EnterStage(stage);
}

void SceneObject::InjectTree() {
  for (const Slot& slot : CopyOf(slots_)) Inject(*slot.Owner);
  for (const auto& child : CopyOf(children_)) child->InjectTree();
}

void SceneObject::Inject(Component& component) const {
  if (Container* container = NearestContainer()) container->InjectInto(component);
}

void SceneObject::StartContainers() {
  if (ownContainer_) ownContainer_->Start();
  for (const auto& child : CopyOf(children_)) child->StartContainers();
}

// The nearest container at or above this object, or null if there is none up to the root.
Container* SceneObject::NearestContainer() const {
  return container_ || !parent_ ? container_ : parent_->NearestContainer();
}

// On stage the object waits in the stage's list, which holds a handle to it, until EndFrame. Being
// listed twice does no harm, as DestroyNow returns at once for a dying object.
void SceneObject::Destroy() {
  if (!stage_) return DestroyNow();
  stage_->doomed_.push_back(*this);
}

void SceneObject::DestroyChildren() {
  for (const auto& child : CopyOf(children_)) child->Destroy();
}

// The tree stops being live while it still has its stage, because RefreshLiveness does nothing
// without one. Detaching comes last, so parents can still be reached during the teardown.
void SceneObject::DestroyNow() {
  if (dying_) return;
  const Ref<SceneObject> self = *this;
  dying_ = true;
  RefreshLiveness();
  TearDown();
  Detach();
}

void SceneObject::TearDown() {
  dying_ = true;
  if (ownContainer_) ownContainer_->Dispose();
  // By index, since a teardown may add to or empty slots_.
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].Owner->TearDown();
  for (const auto& child : CopyOf(children_)) child->DestroyNow();

  // Has to come before stage_ is cleared, or the request would be ignored.
  RequestRedraw();
  MarkDead();
  stage_ = nullptr;
  container_ = nullptr;
  installer_ = nullptr;
  ownContainer_.reset();
  // Letting go of the components breaks every cycle of handles that runs through the tree.
  for (const Slot& slot : std::exchange(slots_, {})) slot.Owner->deadObject_ = *this;
}

// A hidden popup keeps its spinning rays and running tweens, and they must not repaint a still screen.
// Whatever hides them (a canvas switched off or taken out of the camera stack, a hidden page) asks for a
// drawing itself when it lets them show again.
void SceneObject::RequestRedraw() const {
  // While a drawing is already due, the walk up the parents is spared. With both revisions at 7,
  // the first request makes revision_ 8 and later ones return here until Composed catches up.
  if (!stage_ || stage_->composedRevision_ != stage_->revision_ || IsHiddenByParents()) return;
  ++stage_->revision_;
}

bool SceneObject::IsHiddenByParents() const {
  // Starts at the parent: modifiers on the object itself are not asked.
  for (const SceneObject* object = parent_; object; object = object->parent_) {
    DrawEffect effect;
    for (const Slot& slot : object->slots_) {
      if (slot.Modifier) slot.Modifier->Modify(effect);
    }
    if (effect.Hidden) return true;
    // A canvas whose camera is in no stack shows nothing.
    const Camera* const camera = effect.Layer ? effect.Layer->WorldCamera().Get() : nullptr;
    if (camera && std::ranges::find(stage_->cameraOrder_, camera) == stage_->cameraOrder_.end()) return true;
  }
  return false;
}

}  // namespace lorvane::inline engine
