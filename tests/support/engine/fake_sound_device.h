// A sound device that only remembers what is playing, and how loud.
#pragma once

#include <map>
#include <string>

#include "engine/audio/sound.h"
#include "engine/audio/sound_device.h"

namespace lorvane {

class FakeSoundDevice final : public ISoundDevice {
 public:
  // The gain of each sound that is playing, by address.
  std::multimap<std::string, float> Gains() const {
    std::multimap<std::string, float> gains;
    for (const auto& [id, voice] : voices_) gains.insert(voice);
    return gains;
  }

  void Prepare(const Sound&) override {}
  void Start(VoiceId voice, const Sound& sound, bool, float gain) override {
    voices_[voice] = {sound.Address, gain};
  }
  void SetGain(VoiceId voice, float gain) override { voices_.at(voice).second = gain; }
  void Stop(VoiceId voice) override { voices_.erase(voice); }
  bool IsPlaying(VoiceId voice) const override { return voices_.contains(voice); }
  void SetPaused(bool) override {}

 private:
  std::map<VoiceId, std::pair<std::string, float>> voices_;
};

}  // namespace lorvane
