/*
 * Keeps the ordered stack of overlays on a base camera and takes pictures through a single camera.
 * Enabled base cameras register with the stage as raw pointers and leave when disabled, while a
 * stack holds counted handles until OnDestroy drops them. Changing a stack asks for a redraw
 * through the base camera's object.
 */
#include "engine/scene/camera.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"

namespace lorvane::inline engine {

std::optional<int> CameraStack::IndexOf(const Ref<Camera>& camera) const {
  const auto found = std::ranges::find(entries_, camera, &Entry::Overlay);
  if (found == entries_.end()) return {};
  return static_cast<int>(found - entries_.begin());
}

void CameraStack::Insert(int index, Entry entry) {
  // A dead base must take no new handles, because the OnDestroy that empties the stack will not
  // run again.
  if (!entry.Overlay || !base_.IsAlive()) return;
  Remove(entry.Overlay);
  // Removal may have shortened the list, hence the clamp: pushing the first of three cameras again
  // passes 3, finds two entries left and inserts at 2.
  entries_.insert(entries_.begin() + std::clamp(index, 0, static_cast<int>(entries_.size())),
                  std::move(entry));
  std::erase_if(entries_, [](const Entry& stacked) { return !stacked.Overlay; });
}

void CameraStack::Push(const Ref<Camera>& camera) {
  Insert(static_cast<int>(entries_.size()), {camera, camera->Object().GetInChildren<Canvas>()});
}

void CameraStack::Remove(const Ref<Camera>& camera) {
  std::erase_if(entries_, [&](const Entry& stacked) { return stacked.Overlay == camera; });
  base_.Object().RequestRedraw();
}

Camera::Camera(CameraKind kind) : kind_(kind) {}
Camera::~Camera() = default;

Camera& Camera::SetBackground(Color color) {
  if (std::exchange(background_, color) != color) RequestRedraw();
  return *this;
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  return GetStage() ? GetStage()->GetScreen().WorldToScreen(point) : point;
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
  return GetStage() ? GetStage()->GetScreen().ScreenToWorld(point) : point;
}

Sprite Camera::Snapshot(Vec2i pixelSize) const {
  Stage* const stage = GetStage();
  if (!stage) return {};
  stage->UpdateLayout();
  Compositor compositor;
  // Keeps only canvases drawn through this camera; its stack and canvases without any camera stay
  // out.
  compositor.Compose(stage->Root(), std::array{this}, false);
  DrawList list{stage->GetScreen().WorldRect(), background_};
  compositor.Fill(list);
  // Read before the list is moved from in the next statement.
  const Vec2 size = list.View.Size();
  return Sprite::FromRecording(std::make_shared<Recording>(std::move(list), glm::max(pixelSize, 1)), size);
}

void Camera::OnEnable() {
  if (kind_ == CameraKind::Base) GetStage()->baseCameras_.push_back(this);
}

void Camera::OnDisable() { std::erase(GetStage()->baseCameras_, this); }

void Camera::OnDestroy() { stack_.entries_.clear(); }

}  // namespace lorvane::inline engine
