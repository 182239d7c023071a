// Plays one sound round and round, at a volume of its own within its mixer group.
#pragma once

#include <optional>
#include <string>

#include "engine/audio/sound.h"
#include "engine/audio/sound_device.h"

namespace lorvane::inline engine {

class SoundMixer;

class SoundLoop {
 public:
  SoundLoop(SoundMixer& mixer, std::string group) : mixer_(mixer), group_(std::move(group)) {}
  ~SoundLoop() { Stop(); }
  SoundLoop(const SoundLoop&) = delete;
  SoundLoop& operator=(const SoundLoop&) = delete;

  // Replaces what was playing; a missing sound is silence.
  void Play(const SoundPtr& sound);
  void Stop();
  bool IsPlaying() const { return voice_.has_value(); }

  // From 0 to 1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

 private:
  SoundMixer& mixer_;
  std::string group_;
  std::optional<VoiceId> voice_;
  float volume_ = 1;
};

}  // namespace lorvane::inline engine
