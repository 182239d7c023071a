/*
 * Walks the active tree depth first, passing transform, alpha, clipping and canvas down by value,
 * so siblings do not affect each other. Drawables are collected in tree order and grouped into
 * runs, which are then sorted by camera and sorting order. Drawing reads the resulting items
 * forwards and hit-testing reads them backwards, so the topmost item is hit first.
 */
#include "engine/scene/compositor.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/canvas.h"

namespace lorvane::inline engine {

void Compositor::Compose(const SceneObject& root, std::span<const Camera* const> cameras, bool withOverlays) {
  cameras_ = cameras;
  withOverlays_ = withOverlays;
  inTreeOrder_.clear();
  runs_.clear();
  clips_.clear();
  Visit(root, {});
  // The span may view a temporary array of the caller's, so it is not kept past the walk.
  cameras_ = {};

  // Begin breaks ties, so runs of equal rank and order stay in tree order.
  std::ranges::sort(runs_, {},
                    [](const Run& run) { return std::tuple(run.CameraRank, run.SortingOrder, run.Begin); });
  items_.clear();
  for (const Run& run : runs_)
    items_.insert(items_.end(), &inTreeOrder_[run.Begin], &inTreeOrder_[run.End - 1] + 1);
}

void Compositor::Visit(const SceneObject& object, State state) {
  if (!object.IsActiveInHierarchy()) return;
  DrawEffect effect;
  for (const SceneObject::Slot& slot : object.slots_) {
    if (slot.Modifier) slot.Modifier->Modify(effect);
  }
  // A canvas whose camera is not being composed cuts off its whole subtree, including nested
  // canvases with other cameras.
  if (effect.Hidden || (effect.Layer && !EnterCanvas(*effect.Layer, state))) return;

  state.ToWorld = state.ToWorld * object.LocalToParent();
  state.Alpha *= effect.Alpha;
  state.Hittable &= effect.BlocksRaycasts;
  if (effect.ClipRadius) {
    // Each clip links to the one around it, so an item needs only the index of its innermost clip.
    clips_.push_back(
        {object.LocalRect().Inset(effect.ClipPadding), *effect.ClipRadius, state.ToWorld, state.ClipIndex});
    state.ClipIndex = static_cast<int>(clips_.size()) - 1;
  }

  for (const SceneObject::Slot& slot : object.slots_) {
    if (state.Layer && slot.Drawn && slot.Drawn->IsEnabled()) Append(*slot.Drawn, state);
  }
  for (const Ref<SceneObject>& child : object.Children()) Visit(*child, state);
}

bool Compositor::EnterCanvas(const Canvas& canvas, State& state) const {
  const bool outermost = !std::exchange(state.Layer, &canvas);
  if (const Camera* camera = canvas.WorldCamera().Get()) {
    const auto found = std::ranges::find(cameras_, camera);
    state.CameraRank = static_cast<int>(found - cameras_.begin());
    return found != cameras_.end();
  }
  if (!outermost) return true;
  // One past the last camera: with two cameras at ranks 0 and 1, this canvas gets 2 and is drawn
  // over both.
  state.CameraRank = static_cast<int>(cameras_.size());
  return withOverlays_;
}

void Compositor::Append(Drawable& drawable, const State& state) {
  const int order = state.Layer->SortingOrder();
  // A nested canvas splits its parent's run: items with orders 0, 0, 5, 0 make runs 0-2, 2-3 and
  // 3-4, and sorting puts the third before the second.
  if (runs_.empty() || runs_.back().CameraRank != state.CameraRank || runs_.back().SortingOrder != order) {
    runs_.push_back({state.CameraRank, order, inTreeOrder_.size()});
  }
  inTreeOrder_.push_back({&drawable, state.ToWorld, state.Alpha, state.ClipIndex, state.Hittable});
  runs_.back().End = inTreeOrder_.size();
}

Rect Compositor::ClippedBounds(const Item& item) const {
  Rect bounds = item.ToWorld.Bounds(item.Source->Object().LocalRect());
  for (int clip = item.ClipIndex; clip != NoClip; clip = clips_[clip].Parent) {
    bounds = bounds.Intersection(clips_[clip].ToWorld.Bounds(clips_[clip].Area));
  }
  return bounds;
}

bool Compositor::IsClippedAway(const Item& item, Vec2 worldPoint) const {
  for (int clip = item.ClipIndex; clip != NoClip; clip = clips_[clip].Parent) {
    if (!clips_[clip].Contains(worldPoint)) return true;
  }
  return false;
}

Drawable* Compositor::HitTest(Vec2 worldPoint) const {
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    // An item scaled to zero has no inverse to bring the point into its local space, so it is
    // passed over.
    if (item->Hittable && std::isnormal(item->ToWorld.Determinant()) &&
        item->Source->CatchesPointer(item->ToWorld.Inverse().Apply(worldPoint)) &&
        !IsClippedAway(*item, worldPoint)) {
      return item->Source;
    }
  }
  return nullptr;
}

void Compositor::Fill(DrawList& list) const {
  list.Clips = clips_;
  list.Items.clear();
  for (const Item& item : items_) {
    Color tint = item.Source->Tint();
    tint.A *= item.Alpha;
    // Fully transparent items are not drawn, yet HitTest ignores alpha and can still return them.
    if (tint.A > 0) list.Items.push_back({&item.Source->CurrentMesh(), item.ToWorld, tint, item.ClipIndex});
  }
}

}  // namespace lorvane::inline engine
