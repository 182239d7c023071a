#include "engine/assets/assets.h"

#include "engine/assets/pictures.h"
#include "engine/assets/sounds.h"
#include "engine/core/log.h"
#include "engine/core/packaged.h"

namespace lorvane::inline engine {

void Assets::ReleaseUnused() { pictures_.ReleaseUnused(); }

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
