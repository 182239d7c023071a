/*
 * Finds packaged sounds by address and keeps each result, null included, so that a damaged file is
 * read and logged once. For a new address the header gives the length, and the mixer prepares the
 * sound before the caller gets it.
 */
#include "engine/assets/sounds.h"

#include "engine/audio/sound_mixer.h"
#include "engine/core/log.h"

namespace lorvane::inline engine {

SoundPtr Sounds::Get(std::string_view address) {
  if (address.empty()) return nullptr;
  const auto [entry, isNew] = opened_.try_emplace(std::string(address));
  if (isNew) entry->second = Open(entry->first);
  return entry->second;
}

SoundPtr Sounds::Open(const std::string& address) const {
  const std::filesystem::path file = package_ / (address + ".wav");
  const auto length = ReadWavLength(file);
  if (!length) {
    log::Error("The sound {} is missing or damaged", address);
    return nullptr;
  }
  const auto sound = std::make_shared<Sound>(address, file, *length);
  mixer_.Prepare(*sound);
  return sound;
}

}  // namespace lorvane::inline engine
