// Keeps every glyph and picture at the size it is shown. All but the largest share one texture, so that a
// whole screen takes a few draw calls.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"

namespace lorvane::inline engine {

struct Texture {
  // Pixels that the renderer has yet to copy to its own, with their top left corners. It lets go of them once
  // it has, so that each picture is kept in memory once: on the device.
  struct Patch {
    Vec2i Corner{0};
    std::shared_ptr<const Bitmap> Pixels;
  };

  Vec2i Size{0};
  // For a recording, which the renderer draws into the texture.
  const Recording* Recorded = nullptr;
  // Oldest first.
  std::vector<Patch> Stale;
  // The renderer's own copy.
  std::shared_ptr<void> OnDevice;
};

struct TextureRegion {
  // Null if there is nothing to draw.
  Texture* Source = nullptr;
  // Min is the picture's bottom left corner, in the texture's coordinates (which run downwards).
  Rect Uv;
};

struct GlyphRegion {
  TextureRegion Region;
  // In pixels around the pen's position, y up.
  Rect Bounds;
};

class Atlas {
 public:
  // Glyphs come in this many versions, each a little further right, to space letters evenly.
  static constexpr int SubpixelSteps = 3;

  // The first screens seldom need more than a small sheet.
  explicit Atlas(const Font& font, int side = 1024);
  // Draws large pictures from `lender`'s textures where it holds them at the size asked, so that drawing the
  // same picture again within a frame neither reads nor cuts it again. The lender must outlive this atlas.
  Atlas(const Font& font, const Atlas& lender);

  TextureRegion Solid() { return {&sheet_, solid_}; }
  // For a sprite drawn at `scale` times its own size, of which only `drawn` shows (in fractions from its
  // bottom left, as a mesh's texture coordinates are).
  TextureRegion Find(const Sprite& sprite, float scale, float pixelsPerUnit, Rect drawn = Rect::Unit());
  const GlyphRegion& Find(GlyphId glyph, float size, float spread, int subpixelStep);

  // True once something did not fit. Regions found since then may be blank: make room and draw again.
  bool IsFull() const { return full_; }
  // Whether a frame may be left unshown while a large picture is read on a worker, as a window that keeps
  // showing its last frame can. Otherwise the picture is read at once.
  void AllowWaiting(bool allowed) { mayWait_ = allowed; }
  // False while a large picture found this frame waits for a worker, shown as far as it was before.
  bool IsComplete() const { return complete_; }
  // Empties the shared sheet.
  void Clear();
  // After something did not fit: a small sheet grows to the size that a whole game's screens share, a sheet
  // of that size is emptied.
  void MakeRoom();
  // Also drops the large pictures.
  void Reset();
  // Doubles the sheet and clears it, unless it is as large as every device allows.
  void Grow();
  // Lets go of large pictures that are gone, and of those not drawn for a while that can be made again from
  // their pixels in memory.
  void EndFrame();

 private:
  struct Shelf {
    int Top = 0;
    int Height = 0;
    int Used = 0;
  };
  struct PictureEntry {
    // Also keeps the key's address from being reused.
    std::weak_ptr<const void> Owner;
    TextureRegion Region;
    // Shared with an entry of another size that stands in for it.
    std::shared_ptr<Texture> OwnTexture;
    // A large picture is kept only as far as it has been drawn, at the size drawn: its texture is cut from
    // it on a worker. Until then its full pixels, or the picture at another size, stand in.
    bool Large = false;
    // In pixels, at the size drawn.
    Vec2i Whole{0};
    // Of the picture, what OwnTexture holds, in fractions from the bottom left.
    Rect Held = Rect::Unit();
    // All that has been drawn of it, and what OwnTexture holds once it is cut.
    PixelArea Wanted;
    std::optional<PixelArea> Cut;
    std::shared_future<Bitmap> Cutting;
    PixelArea BeingCut;
    // Frames left unshown for it in a row.
    int Waited = 0;
    std::uint64_t LastFrame = 0;
    // Its picture keeps no pixels once cut, so this is kept while the picture lives, shown or not.
    bool OnlyCopy = false;
  };

  const TextureRegion* Lend(const std::pair<const void*, int>& key, Rect drawn) const;
  void Prepare(PictureEntry& entry, const Sprite& sprite, Vec2i size, Vec2i kept);
  void KeepDrawnPart(PictureEntry& entry, const Sprite& sprite, Rect drawn);
  bool StandIn(PictureEntry& entry, const Sprite& sprite, Rect needed, bool mayRead);
  void Show(PictureEntry& entry, std::shared_ptr<Texture> texture, Rect held);
  void TakeCut(PictureEntry& entry);
  std::optional<Vec2i> Reserve(Vec2i size);
  TextureRegion Pack(const Bitmap& bitmap);

  const Font& font_;
  const Atlas* lender_ = nullptr;
  Texture sheet_;
  std::vector<Shelf> shelves_;
  Rect solid_;
  bool full_ = false;
  bool mayWait_ = false;
  bool complete_ = true;
  std::uint64_t frame_ = 0;
  // By sprite and width in pixels.
  std::map<std::pair<const void*, int>, PictureEntry> pictures_;
  std::unordered_map<std::uint64_t, GlyphRegion> glyphs_;
  // Textures given way to during this frame, which it may still draw from.
  std::vector<std::shared_ptr<Texture>> givenWay_;
  // Pictures from files packed this frame, with the size to hold them at, and the workers shrinking them.
  std::vector<std::pair<Sprite, Vec2i>> toKeepSmaller_;
  // Last, so that they are waited for before the rest goes.
  std::vector<std::future<void>> keeping_;
};

// Rounds a scale up to one of a few steps for each doubling, so that an animation reuses a handful of sizes.
float ScaleStep(float scale);
// The pixels that Atlas::Find asks of a sprite drawn at `scale` times its size, where its file has as many.
Vec2 SizeDrawn(const Sprite& sprite, float scale, float pixelsPerUnit);

}  // namespace lorvane::inline engine
