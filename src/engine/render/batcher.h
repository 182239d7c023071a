// Turns a draw list into as few runs of screen triangles as its textures allow. Needs no device.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/clipper.h"
#include "engine/render/draw_list.h"

namespace lorvane::inline engine {

class Batcher {
 public:
  struct DeviceVertex {
    Vec2 Position;
    Pixel Tint;
    Vec2 Uv;
  };
  // One draw call. Its indices count from its own first vertex.
  struct Batch {
    Texture* Source = nullptr;
    std::vector<DeviceVertex> Vertices;
    std::vector<int> Indices;
  };

  explicit Batcher(const Font& font) : atlas_(font) {}
  // For drawing inside another batcher's frame, at the same scale: its large pictures are drawn from the
  // textures that `other` already holds, where those hold what is drawn.
  Batcher(const Font& font, const Batcher& other) : atlas_(font, other.atlas_) {}

  // Valid until the next call. With `mayWait`, a large picture that would have to be read first is read on a
  // worker, and the batches are not complete until it is there.
  std::span<const Batch> Build(const DrawList& list, Vec2i pixelSize, bool mayWait = false);
  bool IsComplete() const { return atlas_.IsComplete(); }

  // The pictures from files that Build draws of this list, each once, with the size in pixels at which it
  // draws them at most.
  static std::vector<std::pair<Sprite, Vec2i>> PicturesDrawn(const DrawList& list, Vec2i pixelSize);

 private:
  void AddItems(const DrawList& list);
  void AddSection(const DrawItem& item, const Affine& toPixels, std::size_t index);
  void AddGlyph(const DrawItem& item, const Affine& toPixels, const MeshGlyph& glyph);
  // These two draw from `pending_`.
  void Submit(Texture& texture, std::span<const int> indices, int firstVertex, int clipIndex);
  void SubmitClipped(Batch& batch, std::span<const int> indices, int firstVertex, int clipIndex);
  Clipper::Overlap Visibility(std::span<const ScreenVertex> vertices, int clipIndex) const;
  Batch& BatchFor(Texture& texture);

  Atlas atlas_;
  std::span<const Clip> clips_;
  std::vector<Clipper> clippers_;
  Affine worldToPixels_;
  Rect viewport_;
  std::vector<ScreenVertex> pending_;
  // Only the first `batchCount_` are in use; the rest keep their storage.
  std::vector<Batch> batches_;
  std::size_t batchCount_ = 0;
};

}  // namespace lorvane::inline engine
