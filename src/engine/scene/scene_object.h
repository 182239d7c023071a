// A node of the scene tree: a named rectangle with children and components.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/scene/layout.h"
#include "engine/scene/ref.h"

namespace lorvane::inline engine {

class Component;
class Container;
class Drawable;
class IDrawModifier;
class Stage;

// Lengths are canvas units and y points up. The world's origin is the middle of the screen; an object's own
// space has its origin at its pivot. A new object is 100 x 100, centred in its parent.
class SceneObject final : public SceneElement {
  struct Passkey {};

 public:
  // A tree starts off stage, where nothing in it runs, and lasts only as long as a handle to its root.
  // Giving it a parent that is on stage injects all of it and then wakes it.
  static Ref<SceneObject> Create(std::string name);
  SceneObject(Passkey, std::string name);
  ~SceneObject();

  const std::string& Name() const { return name_; }
  SceneObject& SetName(std::string name);
  // The names from the root down, joined by '/'.
  std::string Path() const;
  // Null while off stage.
  Stage* GetStage() const { return stage_; }

  // --- Tree ---
  SceneObject& AddChild(std::string name);
  SceneObject* Parent() const { return parent_; }
  // The number of its ancestors.
  int Depth() const { return parent_ ? parent_->Depth() + 1 : 0; }
  // Makes this the last child, drawn in front; anchors, position and scale keep their values. Once on stage,
  // an object leaves it only by being destroyed.
  SceneObject& SetParent(SceneObject& parent);
  const std::vector<Ref<SceneObject>>& Children() const { return children_; }
  int SiblingIndex() const;
  SceneObject& SetSiblingIndex(int index);
  SceneObject& BringToFront();
  bool IsWithin(const SceneObject& ancestor) const;

  bool IsActive() const { return active_; }
  SceneObject& SetActive(bool active);
  // On stage, and active along with all its ancestors.
  bool IsActiveInHierarchy() const { return live_; }

  // At the end of the frame: detaches the tree and ends its components' subscriptions and tasks.
  void Destroy();
  void DestroyChildren();
  // Not from inside one of the tree's own callbacks or tasks.
  void DestroyNow();
  // Gives the tree a container of its own, a child of its parent's, which lasts as long as the tree.
  // Set it before the tree joins the stage.
  SceneObject& SetInstaller(std::function<void(Container&)> installer);

  // --- Components. `T` may be any base or interface when looking one up. ---
  template <class T, class... Args>
  T& Add(Args&&... args) {
    const auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Attach(component);
    return *component;
  }
  template <class T>
  Ref<T> Get() const {
    for (const Slot& slot : slots_) {
      if (Ref<T> found = As<T>(slot); found.Get()) return found;
    }
    return {};
  }
  template <class T>
  T& GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    Collect(all, false);
    return all;
  }
  // These three begin with the object itself and include inactive objects.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> found = Get<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> all;
    Collect(all, true);
    return all;
  }

  // --- Placing, the short way ---
  // Pins the same point of this object and of its parent together: Place(anchor::Top, {0, -40}, {600, 90}).
  SceneObject& Place(Vec2 anchor, Vec2 position, Vec2 size);
  // Fills the parent.
  SceneObject& Stretch(Insets margins = {});
  // Spans the parent along `axis`; across it, is `thickness` thick and pinned at the fraction `side`.
  SceneObject& StretchAlong(Axis axis, float side, float thickness, Insets margins = {});

  // --- Rectangle ---
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  SceneObject& SetAnchors(Vec2 min, Vec2 max);
  SceneObject& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  Vec2 Pivot() const { return pivot_; }
  SceneObject& SetPivot(Vec2 pivot);
  // Where the pivot is, measured from the anchors.
  Vec2 Position() const { return position_; }
  SceneObject& SetPosition(Vec2 position);
  Vec2 Size() const { return size_; }
  SceneObject& SetSize(Vec2 size);
  SceneObject& SetSize(Axis axis, float length);
  SceneObject& SetWidth(float width) { return SetSize(Axis::Horizontal, width); }
  SceneObject& SetHeight(float height) { return SetSize(Axis::Vertical, height); }
  // How much larger it is than the span between its anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  SceneObject& SetSizeDelta(Vec2 sizeDelta);
  Vec2 Scale() const { return scale_; }
  SceneObject& SetScale(Vec2 scale);
  SceneObject& SetScale(float scale) { return SetScale(Vec2{scale}); }
  // Degrees, counter-clockwise.
  float Rotation() const { return rotation_; }
  SceneObject& SetRotation(float degrees);

  // --- Spaces ---
  Rect LocalRect() const { return {-pivot_ * size_, (1.f - pivot_) * size_}; }
  // Where the pivot is in the parent's space.
  Vec2 LocalPosition() const;
  SceneObject& SetLocalPosition(Vec2 position);
  Vec2 WorldPosition() const { return LocalToWorld().Origin; }
  SceneObject& SetWorldPosition(Vec2 position);
  Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
  Vec2 WorldCenter() const { return ToWorld(LocalRect().Center()); }
  Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Apply(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Apply(worldPoint); }
  Affine LocalToParent() const { return Affine::Of(LocalPosition(), rotation_, scale_); }
  Affine LocalToWorld() const;

  // --- Layout. It runs before drawing and hit-testing; Stage::UpdateLayout runs it at once. ---
  // What its layout elements ask for together; no value is negative and Preferred is at least Min.
  LayoutSize Measure(Axis axis);
  void MarkLayoutDirty();
  // Keeps it out of the hands of its parent's layout group.
  SceneObject& SetIgnoresLayout(bool ignores = true);
  bool TakesPartInLayout() const { return active_ && !ignoresLayout_; }
  // For controllers: puts it `offset` from the parent's left or top edge and makes it `length` long.
  void PlaceAlong(Axis axis, float offset, float length);

  // Asks for a new drawing, unless the object lies below something that hides it.
  void RequestRedraw() const;

 private:
  friend class Component;
  friend class Compositor;
  friend class Stage;

  // A component with the roles it plays, found once so that frames need no casts.
  struct Slot {
    std::shared_ptr<Component> Owner;
    ILayoutElement* Element = nullptr;
    ILayoutController* Controller = nullptr;
    Drawable* Drawn = nullptr;
    IDrawModifier* Modifier = nullptr;
  };

  bool IsHiddenByParents() const;

  template <class T, class S>
  static Ref<T> As(const S& slot) {
    T* const found = dynamic_cast<T*>(slot.Owner.get());
    return found ? Ref<T>(slot.Owner, found) : Ref<T>();
  }
  template <class T>
  void Collect(std::vector<Ref<T>>& all, bool descend) const {
    for (const Slot& slot : slots_) {
      if (Ref<T> found = As<T>(slot)) all.push_back(std::move(found));
    }
    if (!descend) return;
    for (const auto& child : children_) child->Collect(all, true);
  }

  void Attach(const std::shared_ptr<Component>& component);
  void Detach();
  void EnterStage(Stage& stage);
  void InjectTree();
  void StartContainers();
  void Inject(Component& component) const;
  Container* NearestContainer() const;
  void RefreshLiveness();
  void SetLive(bool parentLive);
  void SyncComponents();
  void TearDown();

  void Resize(bool pivotMoved = false);
  template <class T>
  SceneObject& Move(T& field, T value);
  Vec2 AnchorSpan() const;
  Vec2 AnchorOrigin() const;
  bool ArrangesChildren() const;
  bool NeedsLayout(Axis axis) const;
  void Arrange(Axis axis);

  std::string name_;
  Stage* stage_ = nullptr;
  SceneObject* parent_ = nullptr;
  std::vector<Ref<SceneObject>> children_;
  std::vector<Slot> slots_;
  std::function<void(Container&)> installer_;
  std::unique_ptr<Container> ownContainer_;
  Container* container_ = nullptr;

  Vec2 anchorMin_ = anchor::Center;
  Vec2 anchorMax_ = anchor::Center;
  Vec2 pivot_ = anchor::Center;
  Vec2 position_{0};
  Vec2 sizeDelta_{100};
  Vec2 size_{100};
  Vec2 scale_{1};
  float rotation_ = 0;

  std::array<std::optional<LayoutSize>, 2> measured_;
  // For each axis: this object, or something below it, waits to be arranged.
  std::array<bool, 2> layoutDirty_{};
  std::array<bool, 2> layoutDirtyBelow_{};
  bool ignoresLayout_ = false;
  bool active_ = true;
  bool live_ = false;
  bool dying_ = false;
};

}  // namespace lorvane::inline engine
