#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include <SDL.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/audio/channel_mix.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_device.h"
#include "engine/core/log.h"

namespace lorvane::inline engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr Uint16 BufferFrames = 1024;

// A file already in the speakers' format is played from where it lies: its pages are the system's file cache,
// brought in as they are heard and taken back under pressure, so that a minute of music is no copy of the
// game's own. The game's files are not rewritten while it runs.
std::shared_ptr<const Samples> Mapped(const std::filesystem::path& file) {
  const auto layout = ReadWavLayout(file);
  constexpr std::uint16_t PlainSamples = 1;
  constexpr int SampleBits = 16;
  if (std::endian::native != std::endian::little || !layout || layout->Encoding != PlainSamples ||
      layout->Bits != SampleBits || layout->Rate != SampleRate || layout->Channels < 1 ||
      layout->Channels > Stereo || layout->DataOffset % sizeof(std::int16_t) != 0)
    return nullptr;
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  const std::size_t size = layout->DataOffset + layout->DataBytes;
  void* const start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
  close(descriptor);
  if (start == MAP_FAILED) return nullptr;
  madvise(start, size, MADV_WILLNEED);
  const std::shared_ptr<const void> mapping(
      start, [size](const void* pages) { munmap(const_cast<void*>(pages), size); });
  const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(layout->Channels);
  const auto* const first =
      static_cast<const std::int16_t*>(start) + layout->DataOffset / sizeof(std::int16_t);
  auto samples = std::make_shared<Samples>(Samples{
      .Channels = layout->Channels,
      .Interleaved = {first, layout->DataBytes / frameBytes * static_cast<std::size_t>(layout->Channels)},
      .Keeper = mapping});
  // Music gives back the pages it has played, which come in again from the file cache when it comes round;
  // effects are short and heard again soon.
  constexpr std::uint64_t LongSoundBytes = std::uint64_t{1} << 20;
  if (layout->DataBytes >= LongSoundBytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    samples->Heard = [data = reinterpret_cast<std::uintptr_t>(first), frameBytes, page](std::size_t from,
                                                                                        std::size_t to) {
      // Whole pages, up to the one still being played.
      const std::uintptr_t begin = (data + from * frameBytes) / page * page;
      const std::uintptr_t end = (data + to * frameBytes) / page * page;
      if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
    };
  }
  return samples;
}

// Any other is converted once, into memory. One channel stays one: the mix plays it on both sides.
std::shared_ptr<const Samples> Converted(const std::filesystem::path& file) {
  SDL_AudioSpec spec{};
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &bytes, &length)) return nullptr;
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(bytes, SDL_FreeWAV);

  const int channels = spec.channels == 1 ? 1 : Stereo;
  SDL_AudioCVT conversion;
  if (SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                        static_cast<Uint8>(channels), SampleRate) < 0)
    return nullptr;
  // Converted where it lies, in room for the longest the conversion may need on the way.
  std::vector<std::int16_t> interleaved(
      (static_cast<std::size_t>(length) * static_cast<std::size_t>(conversion.len_mult) + 1) /
      sizeof(std::int16_t));
  conversion.buf = reinterpret_cast<Uint8*>(interleaved.data());
  conversion.len = static_cast<int>(length);
  std::memcpy(conversion.buf, bytes, length);
  if (SDL_ConvertAudio(&conversion) < 0) return nullptr;
  interleaved.resize(static_cast<std::size_t>(conversion.len_cvt) / sizeof(std::int16_t));
  interleaved.shrink_to_fit();
  return Samples::Held(channels, std::move(interleaved));
}

std::shared_ptr<const Samples> Decode(const std::filesystem::path& file) {
  auto samples = Mapped(file);
  return samples ? samples : Converted(file);
}

// Holds the audio thread out while the main thread changes what it plays.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

class Speakers final : public ISoundDevice {
 public:
  // None when the system has no device to give.
  static std::unique_ptr<Speakers> Open() {
    auto mix = std::make_unique<ChannelMix>();
    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Stereo;
    wanted.samples = BufferFrames;
    wanted.callback = &Speakers::Fill;
    wanted.userdata = mix.get();
    // With no changes allowed, SDL converts on the way out if the hardware wants another format.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) return nullptr;
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<Speakers>(new Speakers(device, std::move(mix)));
  }

  ~Speakers() override {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Speakers(const Speakers&) = delete;
  Speakers& operator=(const Speakers&) = delete;

  void Prepare(const Sound& sound) override { Decoded(sound); }

  void Start(VoiceId voice, const Sound& sound, bool loop, float gain) override {
    auto samples = Decoded(sound);
    const DeviceLock lock(device_);
    mix_->Start(voice, std::move(samples), loop, gain);
  }

  void SetGain(VoiceId voice, float gain) override {
    const DeviceLock lock(device_);
    mix_->SetGain(voice, gain);
  }

  void Stop(VoiceId voice) override {
    const DeviceLock lock(device_);
    mix_->Stop(voice);
  }

  bool IsPlaying(VoiceId voice) const override {
    const DeviceLock lock(device_);
    return mix_->IsPlaying(voice);
  }

  void SetPaused(bool paused) override {
    {
      const DeviceLock lock(device_);
      mix_->SetPaused(paused);
    }
    // While minimised the audio thread need not mix silence.
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
  }

 private:
  Speakers(SDL_AudioDeviceID device, std::unique_ptr<ChannelMix> mix)
      : device_(device), mix_(std::move(mix)) {}

  // On the audio thread, which holds the device's lock meanwhile.
  static void Fill(void* mix, Uint8* stream, int length) {
    static_cast<ChannelMix*>(mix)->Mix(
        {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / sizeof(std::int16_t)});
  }

  // Callers take turns here; the mix shares the samples while a voice plays them.
  std::shared_ptr<const Samples> Decoded(const Sound& sound) {
    const auto [entry, isNew] = decoded_.try_emplace(sound.Address);
    if (isNew) {
      entry->second = Decode(sound.File);
      if (!entry->second) log::Error("Cannot decode the sound {}: {}", sound.Address, SDL_GetError());
    }
    return entry->second;
  }

  SDL_AudioDeviceID device_;
  std::unique_ptr<ChannelMix> mix_;
  std::map<std::string, std::shared_ptr<const Samples>> decoded_;
};

}  // namespace

std::unique_ptr<ISoundDevice> OpenSpeakers() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started) {
    if (auto speakers = Speakers::Open()) return speakers;
  }
  log::Warning("Playing without sound: {}", SDL_GetError());
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

std::unique_ptr<ISoundDevice> OpenSpeakersInTheBackground() { return OpenInTheBackground(OpenSpeakers); }

}  // namespace lorvane::inline engine
