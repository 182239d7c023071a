#include "engine/render/sprite.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/bitmap.h"

namespace lorvane::inline engine {

struct Sprite::Data {
  Vec2 Size{0};
  Insets Slice;
  std::filesystem::path File;
  // For a file. A worker thread may be the one that reads it.
  std::unique_ptr<std::once_flag> Reading;
  std::shared_ptr<const Bitmap> Pixels;
  std::shared_ptr<const Recording> Recorded;
};

Sprite::Sprite(Data data) : data_(std::make_shared<Data>(std::move(data))) {}

Sprite Sprite::FromFile(std::filesystem::path file, Vec2 size, Insets slice) {
  return Sprite(
      {.Size = size, .Slice = slice, .File = std::move(file), .Reading = std::make_unique<std::once_flag>()});
}

Sprite Sprite::FromBitmap(Bitmap bitmap, Vec2 size, Insets slice) {
  return Sprite({.Size = size, .Slice = slice, .Pixels = std::make_shared<Bitmap>(std::move(bitmap))});
}

Sprite Sprite::Decode(std::string_view bytes) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
  if (!bitmap) return {};
  const Vec2 size = bitmap->Size();
  return FromBitmap(std::move(*bitmap), size);
}

Sprite Sprite::FromRecording(std::shared_ptr<const Recording> recording, Vec2 size) {
  return Sprite({.Size = size, .Recorded = std::move(recording)});
}

Vec2 Sprite::Size() const { return data_ ? data_->Size : Vec2{0}; }
Insets Sprite::Slice() const { return data_ ? data_->Slice : Insets{}; }
std::filesystem::path Sprite::File() const { return data_ ? data_->File : std::filesystem::path{}; }
const Recording* Sprite::Recorded() const { return data_ ? data_->Recorded.get() : nullptr; }
std::shared_ptr<const void> Sprite::Identity() const { return data_; }

std::shared_ptr<const Bitmap> Sprite::Pixels() const {
  if (!data_) return nullptr;
  if (!data_->Reading) return data_->Pixels;
  std::call_once(*data_->Reading, [this] {
    if (std::optional<Bitmap> bitmap = Bitmap::Load(data_->File)) {
      data_->Pixels = std::make_shared<Bitmap>(std::move(*bitmap));
    } else {
      log::Error("The picture {} is missing or damaged", data_->File.string());
    }
  });
  return data_->Pixels;
}

float Sprite::AlphaAt(Vec2 uv) const {
  const std::shared_ptr<const Bitmap> pixels = Pixels();
  if (!pixels || pixels->IsEmpty()) return 1;

  const Vec2i last = pixels->Size() - 1;
  const Vec2 point = glm::clamp(Vec2{uv.x, 1 - uv.y} * Vec2{pixels->Size()} - 0.5f, Vec2{0}, Vec2{last});
  const Vec2i low = point;
  const Vec2i high = glm::min(low + 1, last);
  const Vec2 share = point - Vec2{low};
  const auto row = [&](int y) { return std::lerp(pixels->At(low.x, y).A, pixels->At(high.x, y).A, share.x); };
  return static_cast<float>(std::lerp(row(low.y), row(high.y), share.y)) / 255;
}

}  // namespace lorvane::inline engine
