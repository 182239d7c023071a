// How the music makes way for an effect, frame by frame.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_mixer.h"
#include "presentation/sound/music_controller.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {

class MusicWatch {
 public:
  // Notes the first frame on which this effect starts.
  MusicWatch(ScenarioTest& player, std::string effect)
      : player_(player),
        started_(player.Get<SoundMixer>().Started().Subscribe([this, effect](const StartedSound& sound) {
          if (sound.Address == effect && !EffectFrame) EffectFrame = Levels.size();
        })) {}

  float Level() {
    return player_.Get<SoundMixer>().Decibels(presentation::MusicController::MusicMixerGroupName);
  }
  // Runs frames for this long, noting the music's level after each, and then looking with `look`.
  void Run(Seconds duration, const Callback<void()>& look = {}) {
    for (Seconds run{0}; run < duration; run += driver::Driver::FrameTime) {
      player_.Wait(driver::Driver::FrameTime);
      Levels.push_back(Level());
      if (look) look();
    }
  }
  // From the effect's start to the music's return to full after its dip, or nothing.
  std::optional<Seconds> BackAtFull() const {
    if (!EffectFrame) return {};
    const auto effect = Levels.begin() + static_cast<std::ptrdiff_t>(*EffectFrame);
    const auto low = std::find(effect, Levels.end(), presentation::MusicController::FadeLowValue);
    const auto full = std::find(low, Levels.end(), FullDecibels);
    if (full == Levels.end()) return {};
    return driver::Driver::FrameTime * static_cast<double>(full - effect);
  }
  // The music's level when the effect started.
  float AtEffect() const { return Levels.at(EffectFrame.value()); }

  std::vector<float> Levels;
  std::optional<std::size_t> EffectFrame;

 private:
  ScenarioTest& player_;
  Subscription started_;
};

}  // namespace lorvane
