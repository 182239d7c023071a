// The speakers' channels: which sound each plays, where it is and how loud, summed into the samples that
// go out. Knows nothing of the audio device, which must hold its lock around every call while it plays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/sound_device.h"

namespace lorvane::inline engine {

// A decoded sound, 16-bit at the speakers' rate, in one channel (heard on both sides) or two.
struct Samples {
  int Channels = 1;
  std::span<const std::int16_t> Interleaved;
  // What holds them: a buffer of their own, or their file mapped into memory.
  std::shared_ptr<const void> Keeper;
  // For samples that can be read again from their file, told on the audio thread of each stretch of frames
  // a voice has played, which need not stay in memory until it comes round again. None for the others.
  std::function<void(std::size_t from, std::size_t to)> Heard;

  static std::shared_ptr<const Samples> Held(int channels, std::vector<std::int16_t> interleaved);
  std::size_t Frames() const { return Interleaved.size() / static_cast<std::size_t>(Channels); }
};

class ChannelMix {
 public:
  static constexpr std::size_t ChannelCount = 32;
  // A voice tells what it has heard each time it has played this many frames more, and at its sound's end.
  static constexpr std::size_t HeardStretch = 16384;

  // False, and nothing is heard, when no channel is free, when the sound is empty, or while paused
  // unless it loops: a one-shot begun while minimised would be out of place by the time it is heard.
  bool Start(VoiceId voice, std::shared_ptr<const Samples> samples, bool loop, float gain);
  void SetGain(VoiceId voice, float gain);
  void Stop(VoiceId voice);
  // A one-shot stops playing once its last sample has gone out.
  bool IsPlaying(VoiceId voice) const;
  // Holds every voice where it is.
  void SetPaused(bool paused);

  // Fills interleaved stereo frames with the sum of the playing voices, each at its gain; a sum beyond
  // the 16-bit range is held at its edge.
  void Mix(std::span<std::int16_t> stereo);

 private:
  struct Channel {
    VoiceId Voice{};
    std::shared_ptr<const Samples> Sound;
    bool Loop = false;
    float Gain = 1;
    std::size_t Position = 0;  // in frames
    std::size_t Told = 0;      // the first frame not yet told as heard
  };
  static constexpr std::size_t BlockFrames = 256;
  using Block = std::array<float, BlockFrames * 2>;

  std::optional<Channel>* Find(VoiceId voice);
  // Adds the channel's next frames to the block; false when a one-shot has ended.
  static bool AddTo(Block& block, std::size_t frames, Channel& channel);
  static void TellHeard(Channel& channel, std::size_t to);

  std::array<std::optional<Channel>, ChannelCount> channels_;
  bool paused_ = false;
};

}  // namespace lorvane::inline engine
