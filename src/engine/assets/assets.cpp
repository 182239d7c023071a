#include "engine/assets/assets.h"

#include <future>

#include "engine/assets/pictures.h"
#include "engine/assets/sounds.h"
#include "engine/core/log.h"
#include "engine/core/packaged.h"

namespace lorvane::inline engine {
namespace {

// In canvas units. Anything smaller is decoded well within a frame.
constexpr float LandscapeArea = 1000 * 1000;

}  // namespace

void Assets::ReleaseUnused() { pictures_.ReleaseUnused(); }

void Assets::DecodeOnWorkers() {
  decodesOnWorkers_ = true;
  pictures_.ReadOnWorkers();
}

Observable<Unit> Assets::WhenPicturesRead() const {
  const std::uint64_t asked = pictures_.Asked();
  if (pictures_.HaveRead(asked)) return Observable<Unit>::Return({});
  return EveryUpdate().First([&pictures = pictures_, asked] { return pictures.HaveRead(asked); });
}

Observable<Sprite> Assets::WhenDecoded(const Sprite& picture) {
  if (picture.Size().x * picture.Size().y < LandscapeArea) return Observable<Sprite>::Return(picture);
  const std::shared_future<void> decoded = std::async(std::launch::async, [picture] { picture.Pixels(); });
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
  if (reported_.insert(address).second) log::Error("Cannot load {}: {}", address, problem);
}

}  // namespace lorvane::inline engine
