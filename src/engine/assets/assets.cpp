/*
 * Gets assets by address and prepares pictures ahead of drawing. DecodeOnWorkers must come first
 * for ReadAhead to do any work: it creates the readers, and without them the stream ends at once.
 * The ReadAhead forms queue pictures that hold no pixels yet and pass the last mark to WhenRead,
 * which checks it on updates.
 */
#include "engine/assets/assets.h"

#include <future>
#include <optional>

#include "engine/assets/picture_readers.h"
#include "engine/assets/pictures.h"
#include "engine/assets/sounds.h"
#include "engine/core/log.h"
#include "engine/core/packaged.h"
#include "engine/render/batcher.h"

namespace lorvane::inline engine {
namespace {

// In canvas units. Anything smaller is decoded well within a frame.
constexpr float LandscapeArea = 1000 * 1000;
// Enough to read a screen's pictures within a frame or two, and few enough to leave the machine to others.
constexpr int ReadingThreads = 3;

}  // namespace

Assets::Assets(Pictures& pictures, Sounds& sounds) : pictures_(pictures), sounds_(sounds) {}

// Defined here because the header only declares PictureReaders, and its unique_ptr needs the whole
// type to destroy it.
Assets::~Assets() = default;

void Assets::ReleaseUnused() { pictures_.ReleaseUnused(); }

void Assets::DecodeOnWorkers() {
  decodesOnWorkers_ = true;
  if (!readers_) readers_ = std::make_unique<PictureReaders>(ReadingThreads);
}

Observable<Unit> Assets::ReadAhead(const std::vector<Sprite>& pictures) {
  std::optional<std::uint64_t> last;
  if (readers_) {
    for (const Sprite& picture : pictures) {
      if (!picture.HoldsPixels()) last = readers_->Read(picture);
    }
  }
  return WhenRead(last);
}

Observable<Unit> Assets::ReadAhead(const Recording& recording) {
  std::optional<std::uint64_t> last;
  if (readers_) {
    for (const auto& [picture, size] : Batcher::PicturesDrawn(recording.List, recording.PixelSize)) {
      if (!picture.HoldsPixels()) last = readers_->Read(picture, size);
    }
  }
  return WhenRead(last);
}

Observable<Unit> Assets::ReadAhead(const Sprite& picture, Vec2i size) {
  std::optional<std::uint64_t> last;
  if (readers_ && !picture.HoldsPixels()) {
    last = readers_->Read(picture, size == Vec2i{0} ? std::nullopt : std::optional(size));
  }
  return WhenRead(last);
}

Observable<Unit> Assets::WhenRead(std::optional<std::uint64_t> last) const {
  if (!last) return Observable<Unit>::Return({});
  // The last mark is enough, as HaveRead is true only when the earlier ones are done too. The
  // readers are held by reference, so Assets must outlive the subscription.
  return EveryUpdate().First([&readers = *readers_, last] { return readers.HaveRead(*last); });
}

Observable<Sprite> Assets::WhenDecoded(const Sprite& picture) {
  // A picture of 1200 by 800 covers 960,000 and is returned as it is; 1000 by 1000 is not below
  // the limit and goes to a thread.
  if (picture.Size().x * picture.Size().y < LandscapeArea) return Observable<Sprite>::Return(picture);
  // Once it has been read, the atlas keeps what it needs.
  const std::shared_future<void> decoded = std::async(std::launch::async, [picture] { picture.PixelSize(); });
  // Asks with a wait of zero, so an unfinished decode does not hold up the update.
  return EveryUpdate()
      .First([decoded] { return decoded.wait_for(0s) == std::future_status::ready; })
      .Select([picture] { return picture; });
}

Sprite Assets::GetPicture(const std::string& address) { return pictures_.Get(address); }

SoundPtr Assets::GetSound(const std::string& address) { return sounds_.Get(address); }

ConfigPtr Assets::GetConfig(const std::string& address) {
  try {
    return std::make_shared<JsonReader>(LoadConfig(address));
  } catch (const std::exception& error) {
    ReportOnce(address, error.what());
    return nullptr;
  }
}

void Assets::ReportOnce(const std::string& address, std::string_view problem) {
  // One set serves all kinds of asset, so a second problem at the same address is not logged.
  if (reported_.insert(address).second) log::Error("Cannot load {}: {}", address, problem);
}

}  // namespace lorvane::inline engine
