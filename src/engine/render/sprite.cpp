#include "engine/render/sprite.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>

#include <glm/vector_relational.hpp>

#include "engine/core/log.h"
#include "engine/render/bitmap.h"

namespace lorvane::inline engine {

namespace {

std::uint64_t Pack(Vec2i size) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(size.x)) << 32 |
         static_cast<std::uint32_t>(size.y);
}

Vec2i Unpack(std::uint64_t size) {
  return {static_cast<int>(size >> 32), static_cast<int>(size & 0xffffffffu)};
}

}  // namespace

struct Sprite::Data {
  Vec2 Size{0};
  Insets Slice;
  std::filesystem::path File;
  // For a file, which a worker thread may be the one to read. Guards the three below.
  std::unique_ptr<std::mutex> Reading;
  std::shared_ptr<const Bitmap> Pixels;
  // Beside larger Pixels, a copy shrunk on another thread for a drawing that shows it smaller (ReadAt).
  std::shared_ptr<const Bitmap> Smaller;
  Vec2i PixelSize{0};
  // The largest size asked of PixelsFor, below which the pixels are never kept.
  Vec2i LargestWanted{0};
  bool Read = false;
  // Those who keep the pixels as they are, and whether they are to be freed when the last lets go.
  int Keepers = 0;
  bool LetGoWhenKept = false;
  // The size once known, which a frame may ask while another thread reads the file.
  struct Known {
    std::atomic<std::uint64_t> Packed{0};
    Known() = default;
    // Only while the picture is made, before any thread shares it.
    Known(Known&& made) noexcept : Packed(made.Packed.load()) {}
  } KnownSize;
  std::shared_ptr<const Recording> Recorded;

  // With Reading held. A file that could not be read is not tried again.
  void ReadFile() {
    if (Pixels || (Read && PixelSize == Vec2i{0})) return;
    Read = true;
    if (std::optional<Bitmap> bitmap = Bitmap::Load(File)) {
      PixelSize = bitmap->Size();
      KnownSize.Packed = Pack(PixelSize);
      Pixels = std::make_shared<Bitmap>(std::move(*bitmap));
    } else {
      log::Error("The picture {} is missing or damaged", File.string());
    }
  }
};

Sprite::Sprite(Data data) : data_(std::make_shared<Data>(std::move(data))) {}

Sprite Sprite::FromFile(std::filesystem::path file, Vec2 size, Insets slice) {
  return Sprite(
      {.Size = size, .Slice = slice, .File = std::move(file), .Reading = std::make_unique<std::mutex>()});
}

Sprite Sprite::FromBitmap(Bitmap bitmap, Vec2 size, Insets slice) {
  const Vec2i pixelSize = bitmap.Size();
  return Sprite({.Size = size,
                 .Slice = slice,
                 .Pixels = std::make_shared<Bitmap>(std::move(bitmap)),
                 .PixelSize = pixelSize});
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
  const std::scoped_lock lock(*data_->Reading);
  data_->ReadFile();
  return data_->Pixels;
}

Vec2i Sprite::PixelSize() const {
  if (!data_) return Vec2i{0};
  if (!data_->Reading) return data_->PixelSize;
  // Without waiting for a reading on another thread.
  if (const std::uint64_t known = data_->KnownSize.Packed) return Unpack(known);
  const std::scoped_lock lock(*data_->Reading);
  if (!data_->Read) data_->ReadFile();
  return data_->PixelSize;
}

std::shared_ptr<const Bitmap> Sprite::PixelsFor(Vec2i wanted) const {
  if (!data_) return nullptr;
  if (!data_->Reading) return data_->Pixels;
  const std::scoped_lock lock(*data_->Reading);
  std::shared_ptr<const Bitmap>& pixels = data_->Pixels;
  const Vec2i needed = glm::min(wanted, data_->PixelSize);
  if (pixels && data_->Smaller && !glm::any(glm::lessThan(data_->Smaller->Size(), needed))) {
    data_->LargestWanted = glm::max(data_->LargestWanted, wanted);
    return data_->Smaller;
  }
  if (pixels && glm::any(glm::lessThan(pixels->Size(), needed))) {
    pixels.reset();
    data_->Smaller.reset();
  }
  data_->LargestWanted = glm::max(data_->LargestWanted, wanted);
  data_->ReadFile();
  return pixels;
}

void Sprite::KeepPixelsAtMost(Vec2i kept) const {
  if (!data_ || !data_->Reading) return;
  std::shared_ptr<const Bitmap> own;
  {
    const std::scoped_lock lock(*data_->Reading);
    // Only the file's own pixels, so that a copy kept larger for a larger use stays so.
    if (!data_->Pixels || data_->Pixels->Size() != data_->PixelSize || data_->Keepers > 0) return;
    kept = glm::max(kept, data_->LargestWanted);
    if (!glm::all(glm::greaterThan(data_->Pixels->Size(), kept))) return;
    own = data_->Pixels;
  }
  auto shrunk = std::make_shared<const Bitmap>(own->Shrunk(kept));
  const std::scoped_lock lock(*data_->Reading);
  // Unless they were let go of or read again meanwhile.
  if (data_->Pixels == own) data_->Pixels = std::move(shrunk);
}

void Sprite::ReadAt(Vec2i wanted) const {
  if (!data_ || !data_->Reading) return;
  std::shared_ptr<const Bitmap> read;
  Vec2i size{0};
  bool held = false;
  {
    const std::scoped_lock lock(*data_->Reading);
    held = data_->Pixels != nullptr;
    data_->ReadFile();
    if (!data_->Pixels) return;
    read = data_->Pixels;
    size = glm::clamp(wanted, Vec2i{1}, data_->PixelSize);
    if (held && data_->Smaller && data_->Smaller->Size() == size) return;
  }
  if (!glm::any(glm::lessThan(size, read->Size()))) return;
  auto shrunk = std::make_shared<const Bitmap>(read->Shrunk(size));
  const std::scoped_lock lock(*data_->Reading);
  // Unless they were let go of or read again meanwhile.
  if (data_->Pixels != read) return;
  // Pixels in memory already are left as they are, for whoever else draws them larger, and the copy is held
  // only while some drawing keeps them.
  if (!held) {
    data_->Pixels = std::move(shrunk);
  } else if (data_->Keepers > 0) {
    data_->Smaller = std::move(shrunk);
  }
}

bool Sprite::HoldsPixels() const {
  if (!data_ || !data_->Reading) return true;
  const std::scoped_lock lock(*data_->Reading);
  return data_->Pixels != nullptr;
}

void Sprite::LetGoOfPixels() const {
  if (!data_ || !data_->Reading) return;
  const std::scoped_lock lock(*data_->Reading);
  data_->Smaller.reset();
  if (data_->Keepers > 0) {
    data_->LetGoWhenKept = true;
  } else {
    data_->Pixels.reset();
  }
}

std::shared_ptr<const void> Sprite::KeepPixels() const {
  if (!data_ || !data_->Reading) return data_;
  {
    const std::scoped_lock lock(*data_->Reading);
    ++data_->Keepers;
  }
  return {data_.get(), [data = data_](const void*) {
            const std::scoped_lock lock(*data->Reading);
            if (--data->Keepers > 0) return;
            // It was shrunk for a drawing that kept these pixels, and is done with.
            data->Smaller.reset();
            if (std::exchange(data->LetGoWhenKept, false)) data->Pixels.reset();
          }};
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
