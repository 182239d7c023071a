/*
 * Mixes short lists of samples and compares the 16-bit stereo result with sums worked out by hand.
 * Mixing moves the playing voices on by the frames asked for, so a second call to Mixed goes on
 * where the first stopped and the order of calls matters. A mono sample comes out on both sides.
 */
#include "engine/audio/channel_mix.h"

#include <gmock/gmock.h>

namespace lorvane {
namespace {

using testing::Each;
using testing::ElementsAre;

std::shared_ptr<const Samples> Mono(std::vector<std::int16_t> samples) {
  return Samples::Held(1, std::move(samples));
}

// Interleaved left and right.
std::vector<std::int16_t> Mixed(ChannelMix& mix, std::size_t frames) {
  // Filled with 1 and not 0, so that a frame which Mix leaves untouched is not taken for silence.
  std::vector<std::int16_t> out(frames * 2, 1);
  mix.Mix(out);
  return out;
}

TEST(ChannelMixTest, VoicesAreSummedEachAtItsGainAndASumBeyondTheRangeIsHeldAtItsEdge) {
  ChannelMix mix;
  ASSERT_TRUE(mix.Start(VoiceId{1}, Mono({1000, 30000, -30000, 7}), false, 1));
  ASSERT_TRUE(mix.Start(VoiceId{2}, Mono({-400, 10000, -10000, 7}), false, 0.5f));
  const auto stereo = Samples::Held(2, {100, -100, 0, 0});
  ASSERT_TRUE(mix.Start(VoiceId{3}, stereo, false, 1));
  // Each side: 1000 - 200 + 100 and 1000 - 200 - 100; then 35000 and -35000 saturate; 7 + 3.5 rounds; then
  // every sound has ended.
  EXPECT_THAT(Mixed(mix, 5), ElementsAre(900, 700, 32767, 32767, -32768, -32768, 11, 11, 0, 0));
  // A gain is never above full, and a change is heard from the next sample.
  mix.Start(VoiceId{4}, Mono({1000, 1000}), false, 2);
  // The gain of 2 counts as 1, giving 1000 and not 2000.
  EXPECT_THAT(Mixed(mix, 1), Each(1000));
  mix.SetGain(VoiceId{4}, 0.25f);
  EXPECT_THAT(Mixed(mix, 1), Each(250));
}

TEST(ChannelMixTest, ALoopGoesRoundWithNoGapAndAOneShotEndsWithItsLastSample) {
  ChannelMix mix;
  mix.Start(VoiceId{1}, Mono({1, 2, 3}), true, 1);
  mix.Start(VoiceId{2}, Mono({100, 200, 300, 400}), false, 1);
  EXPECT_THAT(Mixed(mix, 2), ElementsAre(101, 101, 202, 202));
  // The loop is back at its first sample, 1, while the one-shot plays its last, 400. That voice is
  // over as soon as the last sample is mixed, with no further call needed.
  EXPECT_THAT(Mixed(mix, 2), ElementsAre(303, 303, 401, 401));
  EXPECT_FALSE(mix.IsPlaying(VoiceId{2}));
  EXPECT_TRUE(mix.IsPlaying(VoiceId{1}));
  // Longer than a mixing block, so that the loop wraps in several of them.
  const auto round = Mixed(mix, 1000);
  // Four frames have gone by, so frame 0 here is the loop's index 4 % 3 = 1, which holds 2, and 1
  // + (0 + 1) % 3 gives 2.
  for (std::size_t frame = 0; frame < 1000; ++frame)
    ASSERT_EQ(round[2 * frame], 1 + (frame + 1) % 3) << frame;
  mix.Stop(VoiceId{1});
  EXPECT_FALSE(mix.IsPlaying(VoiceId{1}));
  EXPECT_THAT(Mixed(mix, 3), Each(0));
}

TEST(ChannelMixTest, WhatAVoiceHasPlayedIsToldInStretchesThatNeverRunAheadOfIt) {
  using Stretches = std::vector<std::pair<std::size_t, std::size_t>>;
  constexpr std::size_t LoopLength = 40000;
  constexpr std::size_t OneShotLength = 30000;
  // Copies the samples into an object that can be changed, to attach the Heard callback. The
  // callback keeps a reference to the list, which must outlive the mixing.
  const auto toldOf = [](std::size_t length, Stretches& told) {
    auto samples = std::make_shared<Samples>(*Samples::Held(1, std::vector<std::int16_t>(length, 1)));
    samples->Heard = [&told](std::size_t from, std::size_t to) { told.emplace_back(from, to); };
    return samples;
  };
  Stretches loop;
  Stretches oneShot;
  ChannelMix mix;
  mix.Start(VoiceId{1}, toldOf(LoopLength, loop), true, 1);
  mix.Start(VoiceId{2}, toldOf(OneShotLength, oneShot), false, 1);
  // 100000 frames take the loop through two whole rounds and 20000 frames into a third, and the
  // one-shot past its end.
  constexpr std::size_t Played = 2 * LoopLength + 20000;
  for (std::size_t frames = 0; frames < Played; frames += 1000) Mixed(mix, 1000);

  for (const auto& [told, length] : {std::pair(&loop, LoopLength), std::pair(&oneShot, OneShotLength)}) {
    std::size_t next = 0;
    // Stretches must join without gap or overlap. One shorter than HeardStretch is allowed just
    // where it reaches the end of the sound, after which a loop begins again at 0.
    for (const auto& [from, to] : *told) {
      EXPECT_EQ(from, next);
      EXPECT_TRUE(to == length || to - from >= ChannelMix::HeardStretch) << from << " to " << to;
      next = to == length ? 0 : to;
    }
  }
  EXPECT_EQ(std::ranges::count(loop, LoopLength, &Stretches::value_type::second), 2);
  // The last report may lag behind frame 20000 by less than HeardStretch, but must not pass it.
  EXPECT_LE(loop.back().second, 20000u);
  EXPECT_GT(loop.back().second, 20000 - ChannelMix::HeardStretch);
  EXPECT_EQ(oneShot.back().second, OneShotLength);
}

TEST(ChannelMixTest, WhilePausedNothingMovesAndOnlyALoopMayStart) {
  ChannelMix mix;
  mix.Start(VoiceId{1}, Mono({1, 2, 3, 4}), false, 1);
  EXPECT_THAT(Mixed(mix, 1), ElementsAre(1, 1));
  mix.SetPaused(true);
  // Start refuses a one-shot during a pause, but accepts a loop and holds it until the pause ends.
  EXPECT_FALSE(mix.Start(VoiceId{2}, Mono({50}), false, 1));
  EXPECT_TRUE(mix.Start(VoiceId{3}, Mono({10, 20}), true, 1));
  mix.SetGain(VoiceId{1}, 0.5f);
  EXPECT_THAT(Mixed(mix, 3), Each(0));
  EXPECT_TRUE(mix.IsPlaying(VoiceId{1}));
  mix.SetPaused(false);
  // Voice 1 goes on from its second sample at the gain set during the pause: 2 * 0.5 + 10 = 11, 3
  // * 0.5 + 20 = 21.5, rounded to 22, and 4 * 0.5 + 10 = 12.
  EXPECT_THAT(Mixed(mix, 3), ElementsAre(11, 11, 22, 22, 12, 12));
}

TEST(ChannelMixTest, ASoundWithNoChannelFreeOrNoSamplesIsNotStarted) {
  ChannelMix mix;
  for (std::uint64_t voice = 0; voice < ChannelMix::ChannelCount; ++voice)
    ASSERT_TRUE(mix.Start(VoiceId{voice}, Mono({1}), true, 1));
  EXPECT_FALSE(mix.Start(VoiceId{99}, Mono({1}), true, 1));
  EXPECT_FALSE(mix.IsPlaying(VoiceId{99}));
  // Frees a channel, so that the next two refusals come from the missing samples. They must not
  // use the channel up, as voice 102 needs it.
  mix.Stop(VoiceId{0});
  EXPECT_FALSE(mix.Start(VoiceId{100}, Mono({}), true, 1));
  EXPECT_FALSE(mix.Start(VoiceId{101}, nullptr, true, 1));
  EXPECT_TRUE(mix.Start(VoiceId{102}, Mono({1}), true, 1));
  // The 31 voices left and the new one add 1 each.
  EXPECT_THAT(Mixed(mix, 1), ElementsAre(32, 32));
}

}  // namespace
}  // namespace lorvane
