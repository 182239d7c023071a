#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/sound.h"
#include "engine/audio/sound_device.h"
#include "engine/core/log.h"

namespace lorvane::inline engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 32;
constexpr int AllChannels = -1;
constexpr int Forever = -1;

int ToVolume(float gain) {
  return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Takes over an open SDL_mixer device.
class Speakers final : public ISoundDevice {
 public:
  Speakers() { Mix_AllocateChannels(ChannelCount); }

  ~Speakers() override {
    decoded_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Prepare(const Sound& sound) override { Decoded(sound); }

  void Start(VoiceId voice, const Sound& sound, bool loop, float gain) override {
    Mix_Chunk* samples = Decoded(sound);
    const int channel = Mix_GroupAvailable(AllChannels);
    // A sound begun while minimised would be out of place by the time it is heard.
    if (!samples || channel < 0 || (paused_ && !loop)) return;
    voices_[channel] = voice;
    Mix_Volume(channel, ToVolume(gain));
    Mix_PlayChannel(channel, samples, loop ? Forever : 0);
    if (paused_) Mix_Pause(channel);
  }

  void SetGain(VoiceId voice, float gain) override {
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToVolume(gain));
  }

  void Stop(VoiceId voice) override {
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

  bool IsPlaying(VoiceId voice) const override {
    const auto channel = ChannelOf(voice);
    return channel && Mix_Playing(*channel) != 0;
  }

  void SetPaused(bool paused) override {
    paused_ = paused;
    paused ? Mix_Pause(AllChannels) : Mix_Resume(AllChannels);
  }

 private:
  using Samples = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  Mix_Chunk* Decoded(const Sound& sound) {
    const auto [entry, isNew] = decoded_.try_emplace(sound.Address, nullptr, Mix_FreeChunk);
    if (isNew) {
      entry->second.reset(Mix_LoadWAV(sound.File.c_str()));
      if (!entry->second) log::Error("Cannot decode the sound {}: {}", sound.Address, Mix_GetError());
    }
    return entry->second.get();
  }

  std::optional<int> ChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(voices_, voice);
    if (found == voices_.end()) return std::nullopt;
    return static_cast<int>(found - voices_.begin());
  }

  std::map<std::string, Samples> decoded_;
  std::array<std::optional<VoiceId>, ChannelCount> voices_;
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<ISoundDevice> OpenSpeakers() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // With no format changes allowed, SDL converts on the way out and sounds load without resampling.
  if (started && Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferSamples, nullptr, 0) == 0) {
    return std::make_unique<Speakers>();
  }
  log::Warning("Playing without sound: {}", SDL_GetError());
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

std::unique_ptr<ISoundDevice> OpenSpeakersInTheBackground() { return OpenInTheBackground(OpenSpeakers); }

}  // namespace lorvane::inline engine
