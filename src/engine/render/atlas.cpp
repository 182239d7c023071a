#include "engine/render/atlas.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include <glm/vector_relational.hpp>

#include "engine/render/font.h"

namespace lorvane::inline engine {
namespace {

constexpr int LargestSheet = 4096;
constexpr int UsualSheet = 2048;
// A picture with a side longer than this, in pixels, gets a texture of its own.
constexpr int LargestSharedSide = 600;
constexpr std::uint64_t FramesKeptUnused = 300;
// After this many frames left unshown for a large picture, it is read at once.
constexpr int FramesWaitedAtMost = 20;
// A picture from a file is held in memory at this much more than its own size on screen, for parents that
// scale it up a little; a larger size reads the file again.
constexpr float KeptLarger = 1.25f;
// Filtering reads a pixel beyond what is drawn, so a cut keeps a little more than that.
constexpr int CutMargin = 2;
constexpr int ShelfHeightStep = 8;
constexpr float LargestGlyph = 1000;
// Glyph sizes are told apart to this fraction of a pixel.
constexpr float GlyphSizeSteps = 8;
constexpr Rect WholeTexture{{0, 1}, {1, 0}};

std::uint64_t InSteps(float pixels) {
  return static_cast<std::uint64_t>(std::lround(std::clamp(pixels, 0.f, LargestGlyph) * GlyphSizeSteps));
}

// From fractions of a picture, from its bottom left, to its pixels at `size`, from its top left, with the
// margin that filtering needs. Never empty.
PixelArea PixelsDrawn(Rect drawn, Vec2i size) {
  if (!std::isfinite(drawn.Min.x + drawn.Min.y + drawn.Max.x + drawn.Max.y)) drawn = Rect::Unit();
  const Vec2 whole = size;
  const Vec2 from = glm::floor(Vec2{drawn.Min.x, 1 - drawn.Max.y} * whole) - static_cast<float>(CutMargin);
  const Vec2 to = glm::ceil(Vec2{drawn.Max.x, 1 - drawn.Min.y} * whole) + static_cast<float>(CutMargin);
  const Vec2i corner = glm::clamp(Vec2i(from), Vec2i{0}, size - 1);
  return {corner, glm::clamp(Vec2i(to), corner + 1, size) - corner};
}

Rect Fractions(const PixelArea& area, Vec2i size) {
  const Vec2 whole = size;
  const Vec2 from = Vec2{area.Corner} / whole;
  const Vec2 to = Vec2{area.End()} / whole;
  return {{from.x, 1 - to.y}, {to.x, 1 - from.y}};
}

bool Holds(Rect held, Rect part) {
  constexpr float Tolerance = 1e-5f;
  return glm::all(glm::lessThanEqual(held.Min, part.Min + Tolerance)) &&
         glm::all(glm::greaterThanEqual(held.Max + Tolerance, part.Max));
}

// Where the whole picture's corners fall in a texture that holds only `held` of it.
Rect Region(Rect held) {
  const Vec2 size = held.Size();
  return {{-held.Min.x / size.x, held.Max.y / size.y},
          {(1 - held.Min.x) / size.x, (held.Max.y - 1) / size.y}};
}

}  // namespace

float ScaleStep(float scale) {
  constexpr float StepsPerDoubling = 4;
  constexpr float Tolerance = 0.05f;
  constexpr float Smallest = 1.f / 32;
  return std::exp2(std::ceil(std::log2(std::max(Smallest, scale)) * StepsPerDoubling - Tolerance) /
                   StepsPerDoubling);
}

Vec2 SizeDrawn(const Sprite& sprite, float scale, float pixelsPerUnit) {
  return glm::round(sprite.Size() * ScaleStep(scale) * pixelsPerUnit);
}

Atlas::Atlas(const Font& font, int side) : font_(font), sheet_{.Size = Vec2i{side}} { Clear(); }

Atlas::Atlas(const Font& font, const Atlas& lender) : Atlas(font) { lender_ = &lender; }

void Atlas::Clear() {
  shelves_.clear();
  glyphs_.clear();
  // What is packed from now on covers them.
  sheet_.Stale.clear();
  std::erase_if(pictures_, [](const auto& entry) { return !entry.second.OwnTexture; });
  full_ = false;
  solid_ = Rect::Around(Pack(Bitmap({2, 2}, Pixel::From(Color::White()))).Uv.Center(), {0, 0});
}

void Atlas::Reset() {
  pictures_.clear();
  Clear();
}

void Atlas::Grow() {
  if (sheet_.Size.x < LargestSheet) sheet_ = {.Size = sheet_.Size * 2};
  Clear();
}

void Atlas::MakeRoom() { sheet_.Size.x < UsualSheet ? Grow() : Clear(); }

void Atlas::EndFrame() {
  ++frame_;
  givenWay_.clear();
  complete_ = true;
  std::erase_if(pictures_, [this](const auto& keyed) {
    const PictureEntry& entry = keyed.second;
    const bool unused = frame_ - entry.LastFrame > FramesKeptUnused;
    return entry.Owner.expired() || (entry.OwnTexture && !entry.OnlyCopy && unused);
  });
  // Between frames, since what stood in may be freed.
  for (auto& [key, entry] : pictures_) {
    if (entry.Cutting.valid()) TakeCut(entry);
  }
  std::erase_if(keeping_, [](const std::future<void>& work) {
    return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  if (!toKeepSmaller_.empty()) {
    keeping_.push_back(std::async(std::launch::async, [pictures = std::exchange(toKeepSmaller_, {})] {
      for (const auto& [picture, kept] : pictures) picture.KeepPixelsAtMost(kept);
    }));
  }
}

TextureRegion Atlas::Find(const Sprite& sprite, float scale, float pixelsPerUnit, Rect drawn) {
  Vec2i size{0};
  Vec2i kept{0};
  if (const Vec2i pixelSize = sprite.PixelSize(); pixelSize != Vec2i{0}) {
    const Vec2 wanted = SizeDrawn(sprite, scale, pixelsPerUnit);
    size = glm::clamp(wanted, Vec2{1}, glm::min(Vec2{pixelSize}, Vec2{LargestSheet}));
    kept = glm::clamp(glm::round(sprite.Size() * KeptLarger * pixelsPerUnit), Vec2{size}, Vec2{pixelSize});
  } else if (!sprite.Recorded()) {
    return {};
  }

  const std::shared_ptr<const void> identity = sprite.Identity();
  const std::pair<const void*, int> key{identity.get(), size.x};
  if (lender_ && !sprite.Recorded() && std::max(size.x, size.y) > LargestSharedSide) {
    if (const TextureRegion* lent = lender_->Lend(key, drawn)) return *lent;
  }
  const auto [found, added] = pictures_.try_emplace(key);
  PictureEntry& entry = found->second;
  if (added) {
    entry.Owner = identity;
    Prepare(entry, sprite, size, kept);
  }
  if (entry.Large) KeepDrawnPart(entry, sprite, drawn);
  entry.LastFrame = frame_;
  return entry.Region;
}

const TextureRegion* Atlas::Lend(const std::pair<const void*, int>& key, Rect drawn) const {
  const auto found = pictures_.find(key);
  if (found == pictures_.end()) return nullptr;
  const PictureEntry& entry = found->second;
  const bool holds = entry.Large && entry.OwnTexture &&
                     Holds(entry.Held, Fractions(PixelsDrawn(drawn, entry.Whole), entry.Whole));
  return holds ? &entry.Region : nullptr;
}

void Atlas::Prepare(PictureEntry& entry, const Sprite& sprite, Vec2i size, Vec2i kept) {
  if (sprite.Recorded()) {
    entry.OwnTexture = std::make_shared<Texture>(Texture{.Size = size, .Recorded = sprite.Recorded()});
    entry.Region = {entry.OwnTexture.get(), WholeTexture};
    return;
  }
  if (std::max(size.x, size.y) > LargestSharedSide) {
    entry.Large = true;
    entry.Whole = size;
    entry.OnlyCopy = !sprite.File().empty();
    return;
  }

  const bool held = sprite.HoldsPixels();
  const std::shared_ptr<const Bitmap> source = sprite.PixelsFor(size);
  if (!source) return;
  Bitmap pixels = source->Shrunk(size);
  pixels.BleedEdges();
  entry.Region = Pack(pixels);
  if (sprite.File().empty()) return;
  if (!lender_) {
    toKeepSmaller_.emplace_back(sprite, kept);
  } else if (!held || std::max(sprite.PixelSize().x, sprite.PixelSize().y) > LargestSharedSide) {
    // A drawing within another's frame is drawn once: what it had to read, or what was read ahead for it,
    // is not kept. The window holds a large picture on the device only.
    sprite.LetGoOfPixels();
  }
}

void Atlas::KeepDrawnPart(PictureEntry& entry, const Sprite& sprite, Rect drawn) {
  const PixelArea needed = PixelsDrawn(drawn, entry.Whole);
  entry.Wanted = entry.Wanted.Size == Vec2i{0} ? needed : entry.Wanted.With(needed);
  if (!entry.OwnTexture || !Holds(entry.Held, Fractions(needed, entry.Whole))) {
    // Where the frame may wait, the file is read by the worker that cuts it, and not here: its pixels stand
    // in as soon as they are in memory.
    const bool waits = mayWait_ && entry.Waited < FramesWaitedAtMost;
    if (StandIn(entry, sprite, Fractions(needed, entry.Whole), !waits)) {
      entry.Waited = 0;
    } else if (waits) {
      ++entry.Waited;
      complete_ = false;
    }
  }
  // A drawing within another's frame is drawn once, from what stands in.
  if (lender_ || entry.Cutting.valid() || (entry.Cut && entry.Cut->Contains(entry.Wanted))) return;

  // Shrinking a landscape takes longer than a frame, and so does reading it again. Once cut, it is kept at
  // that size only, and only as much of it as has been drawn.
  entry.BeingCut = entry.Wanted;
  entry.Cutting = std::async(std::launch::async, [sprite, size = entry.Whole, part = entry.Wanted] {
                    const std::shared_ptr<const Bitmap> source = sprite.PixelsFor(size);
                    if (!source) return Bitmap();
                    Bitmap pixels = source->Shrunk(size, part);
                    pixels.BleedEdges();
                    sprite.LetGoOfPixels();
                    return pixels;
                  }).share();
}

bool Atlas::StandIn(PictureEntry& entry, const Sprite& sprite, Rect needed, bool mayRead) {
  // Its full pixels while they are in memory; otherwise the picture at another size, if that holds what is
  // drawn; otherwise the file, read again.
  const bool held = sprite.HoldsPixels();
  if (!held) {
    const void* const identity = sprite.Identity().get();
    for (auto other = pictures_.lower_bound({identity, 0});
         other != pictures_.end() && other->first.first == identity; ++other) {
      const PictureEntry& candidate = other->second;
      if (&candidate != &entry && candidate.OwnTexture && Holds(candidate.Held, needed)) {
        Show(entry, candidate.OwnTexture, candidate.Held);
        return true;
      }
    }
    if (!mayRead) return false;
  }
  const std::shared_ptr<const Bitmap> source = sprite.Pixels();
  if (source) {
    Show(entry, std::make_shared<Texture>(Texture{.Size = source->Size(), .Stale = {{{0, 0}, source}}}),
         Rect::Unit());
  }
  if (lender_ && !held) sprite.LetGoOfPixels();
  return source != nullptr;
}

void Atlas::Show(PictureEntry& entry, std::shared_ptr<Texture> texture, Rect held) {
  if (entry.OwnTexture) givenWay_.push_back(std::move(entry.OwnTexture));
  entry.OwnTexture = std::move(texture);
  entry.Held = held;
  entry.Cut.reset();
  entry.Region = {entry.OwnTexture.get(), Region(held)};
}

void Atlas::TakeCut(PictureEntry& entry) {
  if (entry.Cutting.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  auto pixels = std::make_shared<const Bitmap>(std::exchange(entry.Cutting, {}).get());
  // What stands in stays if the picture cannot be read again.
  if (pixels->IsEmpty()) {
    entry.Large = false;
    return;
  }
  // More has been drawn meanwhile: the next frame cuts again, and what stands in holds it all until then.
  if (!entry.BeingCut.Contains(entry.Wanted)) return;
  Show(entry, std::make_shared<Texture>(Texture{.Size = pixels->Size(), .Stale = {{{0, 0}, pixels}}}),
       Fractions(entry.BeingCut, entry.Whole));
  entry.Cut = entry.BeingCut;
  entry.Waited = 0;
}

const GlyphRegion& Atlas::Find(GlyphId glyph, float size, float spread, int subpixelStep) {
  const std::uint64_t sizeSteps = InSteps(size);
  const std::uint64_t spreadSteps = InSteps(spread);
  const std::uint64_t key = std::uint64_t{glyph} << 40 | sizeSteps << 24 | spreadSteps << 8 | subpixelStep;
  const auto [found, added] = glyphs_.try_emplace(key);
  if (!added || sizeSteps == 0) return found->second;

  const GlyphPicture picture =
      font_.Rasterize(glyph, sizeSteps / GlyphSizeSteps, spreadSteps / GlyphSizeSteps,
                      static_cast<float>(subpixelStep) / SubpixelSteps);
  if (!picture.Pixels.IsEmpty()) {
    const Vec2 extent = picture.Pixels.Size();
    const Vec2 bottomLeft = Vec2{picture.Bearing} - Vec2{0, extent.y};
    found->second = {Pack(picture.Pixels), {bottomLeft, bottomLeft + extent}};
  }
  return found->second;
}

std::optional<Vec2i> Atlas::Reserve(Vec2i size) {
  const Vec2i room = sheet_.Size;
  const int height = (size.y + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
    const bool snug = candidate.Height >= height && candidate.Height <= height + height / 2;
    return snug && candidate.Used + size.x <= room.x;
  });
  if (shelf == shelves_.end()) {
    const int top = shelves_.empty() ? 0 : shelves_.back().Top + shelves_.back().Height;
    if (top + height > room.y || size.x > room.x) return {};
    shelf = shelves_.insert(shelves_.end(), {top, height});
  }
  shelf->Used += size.x;
  return Vec2i{shelf->Used - size.x, shelf->Top};
}

TextureRegion Atlas::Pack(const Bitmap& bitmap) {
  // The edge is repeated once all round, so that filtering never reaches a neighbour.
  const Vec2i size = bitmap.Size();
  const std::optional<Vec2i> corner = Reserve(size + 2);
  if (!corner) {
    full_ = true;
    return {};
  }
  auto patch = std::make_shared<Bitmap>(size + 2);
  for (int y = 0; y < size.y + 2; ++y) {
    const Pixel* const source = &bitmap.At(0, std::clamp(y - 1, 0, size.y - 1));
    Pixel* const target = &patch->At(0, y);
    target[0] = source[0];
    std::copy_n(source, size.x, target + 1);
    target[size.x + 1] = source[size.x - 1];
  }
  sheet_.Stale.push_back({*corner, std::move(patch)});

  const Vec2 sheetSize = sheet_.Size;
  const Vec2 topLeft = Vec2{*corner + 1} / sheetSize;
  const Vec2 bottomRight = Vec2{*corner + 1 + size} / sheetSize;
  return {&sheet_, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

}  // namespace lorvane::inline engine
