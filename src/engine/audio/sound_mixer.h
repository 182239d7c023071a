// Every sound goes through the mixer, in a named group whose level is set in decibels.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/audio/sound_device.h"
#include "engine/core/subject.h"

namespace lorvane::inline engine {

inline constexpr float FullDecibels = 0;
inline constexpr float SilentDecibels = -80;

struct StartedSound {
  std::string Address;
  std::string Group;
  bool Loops = false;
  float Decibels = FullDecibels;  // the group's level at the time
};

class SoundMixer {
 public:
  // With no device nothing is heard, and everything else works the same.
  explicit SoundMixer(std::unique_ptr<ISoundDevice> device = nullptr);

  float Decibels(std::string_view group) const;
  void SetDecibels(std::string_view group, float decibels);

  void Prepare(const Sound& sound);
  // One-shots overlap.
  void PlayOneShot(const Sound& sound, std::string_view group);
  // Holds every sound where it is, while the application is paused.
  void SetPaused(bool paused);

  Observable<StartedSound> Started() const { return started_; }

 private:
  friend class SoundLoop;

  struct Voice {
    std::string Group;
    float Volume = 1;
  };

  VoiceId Start(const Sound& sound, Voice voice, bool loop);
  void SetVolume(VoiceId id, float volume);
  void Stop(VoiceId id);
  float Gain(const Voice& voice) const;

  std::unique_ptr<ISoundDevice> device_;
  std::map<std::string, float, std::less<>> decibels_;
  std::map<VoiceId, Voice> voices_;
  std::uint64_t voiceCount_ = 0;
  Subject<StartedSound> started_;
};

}  // namespace lorvane::inline engine
