/*
 * Gives each started sound a voice id, and turns its volume and its group's level into one gain
 * for the device. Voices are remembered so that a new group level reaches those already playing.
 * They are recorded only when there is a device, so code that has found a voice uses device_
 * without testing it.
 */
#include "engine/audio/sound_mixer.h"

#include <cmath>

namespace lorvane::inline engine {

SoundMixer::SoundMixer(std::unique_ptr<ISoundDevice> device) : device_(std::move(device)) {}

float SoundMixer::Decibels(std::string_view group) const {
  const auto level = decibels_.find(group);
  return level == decibels_.end() ? FullDecibels : level->second;
}

void SoundMixer::SetDecibels(std::string_view group, float decibels) {
  decibels_[std::string(group)] = decibels;
  for (const auto& [id, voice] : voices_) {
    if (voice.Group == group) device_->SetGain(id, Gain(voice));
  }
}

void SoundMixer::Prepare(const Sound& sound) {
  if (device_) device_->Prepare(sound);
}

void SoundMixer::PlayOneShot(const Sound& sound, std::string_view group) {
  Start(sound, {.Group = std::string(group)}, false);
}

void SoundMixer::SetPaused(bool paused) {
  if (device_) device_->SetPaused(paused);
}

VoiceId SoundMixer::Start(const Sound& sound, Voice voice, bool loop) {
  const VoiceId id{++voiceCount_};
  if (device_) {
    // Voices that ended by themselves are forgotten here, so the map does not grow with every
    // one-shot.
    std::erase_if(voices_, [this](const auto& entry) { return !device_->IsPlaying(entry.first); });
    device_->Start(id, sound, loop, Gain(voice));
    voices_[id] = voice;
  }
  // Told with or without a device, so listeners hear of sounds that nobody can.
  started_.OnNext({sound.Address, voice.Group, loop, Decibels(voice.Group)});
  return id;
}

void SoundMixer::SetVolume(VoiceId id, float volume) {
  const auto voice = voices_.find(id);
  if (voice == voices_.end()) return;
  voice->second.Volume = volume;
  device_->SetGain(id, Gain(voice->second));
}

void SoundMixer::Stop(VoiceId id) {
  if (voices_.erase(id) > 0) device_->Stop(id);
}

// At -20 decibels a volume of 0.5 gives 0.5 * 0.1 = 0.05. At -80 and below the gain is exactly 0,
// not the 0.0001 the formula would give.
float SoundMixer::Gain(const Voice& voice) const {
  constexpr float DecibelsPerTenfold = 20;
  const float decibels = Decibels(voice.Group);
  return decibels <= SilentDecibels ? 0 : voice.Volume * std::pow(10.f, decibels / DecibelsPerTenfold);
}

}  // namespace lorvane::inline engine
