// The packaged sounds and music, by address: "sound/click", "music/menu".
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/sound.h"

namespace lorvane::inline engine {

class SoundMixer;

class Sounds {
 public:
  Sounds(std::filesystem::path package, SoundMixer& mixer) : package_(std::move(package)), mixer_(mixer) {}

  // Ready to play. Null for an empty address, and for a missing or damaged sound, which is logged once.
  SoundPtr Get(std::string_view address);

 private:
  SoundPtr Open(const std::string& address) const;

  std::filesystem::path package_;
  SoundMixer& mixer_;
  std::map<std::string, SoundPtr> opened_;
};

}  // namespace lorvane::inline engine
