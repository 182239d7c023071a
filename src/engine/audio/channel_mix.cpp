/*
 * Sums the playing voices into interleaved stereo. Start puts a voice in a free slot, and the
 * other calls about a voice find that slot by its id. Mix works through the output in blocks of
 * floats: AddTo adds each channel's next frames, and the sums are then rounded to 16 bits. A
 * one-shot that reaches its end gives up its slot within Mix.
 */
#include "engine/audio/channel_mix.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lorvane::inline engine {
namespace {

float AsGain(float gain) { return std::clamp(gain, 0.f, 1.f); }

// Rounds to the nearest and clips: 20000 + 20000 comes out as 32767.
std::int16_t Saturated(float sum) {
  constexpr long Lowest = std::numeric_limits<std::int16_t>::min();
  constexpr long Highest = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(std::lround(sum), Lowest, Highest));
}

// Whether a channel plays the voice.
auto Playing(VoiceId voice) {
  return [voice](const auto& channel) { return channel && channel->Voice == voice; };
}

}  // namespace

// The span looks into the buffer and Keeper shares its ownership, so the samples last as long as
// the struct does.
std::shared_ptr<const Samples> Samples::Held(int channels, std::vector<std::int16_t> interleaved) {
  auto buffer = std::make_shared<const std::vector<std::int16_t>>(std::move(interleaved));
  return std::make_shared<const Samples>(
      Samples{.Channels = channels, .Interleaved = *buffer, .Keeper = buffer});
}

bool ChannelMix::Start(VoiceId voice, std::shared_ptr<const Samples> samples, bool loop, float gain) {
  // An empty loop must be refused: AddTo would go round it without ever advancing a frame.
  if (!samples || samples->Frames() == 0 || (paused_ && !loop)) return false;
  const auto free = std::ranges::find_if(channels_, [](const auto& channel) { return !channel; });
  if (free == channels_.end()) return false;
  *free = Channel{.Voice = voice, .Sound = std::move(samples), .Loop = loop, .Gain = AsGain(gain)};
  return true;
}

void ChannelMix::SetGain(VoiceId voice, float gain) {
  if (auto* channel = Find(voice)) (*channel)->Gain = AsGain(gain);
}

void ChannelMix::Stop(VoiceId voice) {
  if (auto* channel = Find(voice)) channel->reset();
}

bool ChannelMix::IsPlaying(VoiceId voice) const { return std::ranges::any_of(channels_, Playing(voice)); }

void ChannelMix::SetPaused(bool paused) { paused_ = paused; }

void ChannelMix::Mix(std::span<std::int16_t> stereo) {
  Block block;
  // An output of 1024 frames is 2048 samples, done in four blocks of 512.
  for (std::size_t done = 0; done < stereo.size(); done += block.size()) {
    const std::size_t samples = std::min(block.size(), stereo.size() - done);
    block.fill(0);
    // While paused the block stays zero and no position moves, so voices go on later from where
    // they were.
    if (!paused_) {
      for (auto& channel : channels_) {
        if (channel && !AddTo(block, samples / 2, *channel)) channel.reset();
      }
    }
    std::ranges::transform(std::span(block).first(samples),
                           stereo.begin() + static_cast<std::ptrdiff_t>(done), Saturated);
  }
}

bool ChannelMix::AddTo(Block& block, std::size_t frames, Channel& channel) {
  const Samples& sound = *channel.Sound;
  const std::size_t length = sound.Frames();
  const bool mono = sound.Channels == 1;
  for (std::size_t frame = 0; frame < frames;) {
    // A loop wraps inside the block, leaving no gap: with 100 frames left and 256 wanted, it plays
    // those 100 and then 156 from the start.
    if (channel.Position == length) {
      if (!channel.Loop) break;
      TellHeard(channel, length);
      channel.Position = 0;
      // Goes back along with Position; left at the end, it would make the unsigned difference
      // below wrap to a huge number.
      channel.Told = 0;
    }
    const std::size_t run = std::min(frames - frame, length - channel.Position);
    const std::int16_t* from = sound.Interleaved.data() + channel.Position * (mono ? 1 : 2);
    for (std::size_t i = 0; i < run; ++i, ++frame) {
      const float left = mono ? from[i] : from[2 * i];
      const float right = mono ? from[i] : from[2 * i + 1];
      block[2 * frame] += left * channel.Gain;
      block[2 * frame + 1] += right * channel.Gain;
    }
    channel.Position += run;
    // With full blocks of 256 frames, this comes every 64 blocks.
    if (channel.Position - channel.Told >= HeardStretch) TellHeard(channel, channel.Position);
  }
  // Tested after the loop, so that a one-shot ending exactly with the block frees its slot now and
  // not a block later.
  if (channel.Position == length && !channel.Loop) {
    TellHeard(channel, length);
    return false;
  }
  return true;
}

// An empty stretch is not told, as when a sound ends just where the last one told did.
void ChannelMix::TellHeard(Channel& channel, std::size_t to) {
  if (channel.Sound->Heard && to > channel.Told) channel.Sound->Heard(channel.Told, to);
  channel.Told = to;
}

std::optional<ChannelMix::Channel>* ChannelMix::Find(VoiceId voice) {
  const auto found = std::ranges::find_if(channels_, Playing(voice));
  return found == channels_.end() ? nullptr : &*found;
}

}  // namespace lorvane::inline engine
