/*
 * Tests the sound tools on tiny inputs, then measures the packaged files themselves. Phrases,
 * effects, loops and WAV encoding are compared with results worked out by hand. For the packaged
 * sounds, SamplesOf strips the header, and the two loudness measures turn the samples into levels
 * that can be compared.
 */
#include <cstring>
#include <map>
#include <numbers>
#include <utility>

#include <gmock/gmock.h>

#include "artwork/sound/effect.h"
#include "artwork/sound/phrase.h"
#include "artwork/sound/wave.h"
#include "engine/core/packaged.h"

namespace lorvane::artwork {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

Phrase Read(const char* text) { return ReadPhrase(JsonReader(text, "score")); }

std::vector<std::int16_t> SamplesOf(const fs::path& file) {
  constexpr std::size_t HeaderSize = 44;
  // Drops the header; substr throws if the file is shorter than that.
  const std::string data = ReadWholeFile(file).substr(HeaderSize);
  std::vector<std::int16_t> samples(data.size() / 2);
  std::memcpy(samples.data(), data.data(), data.size());
  return samples;
}

// Root mean square in raw sample units. The span must not be empty, or the result is 0/0.
double Loudness(std::span<const std::int16_t> samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return std::sqrt(energy / static_cast<double>(samples.size()));
}

// Weighted as the ear hears (the A curve, made digital by the bilinear transform), in decibels of full scale,
// over the loudest tenth of a second: so a low note counts for less than a high one of the same peak.
double HeardLoudness(std::span<const std::int16_t> samples) {
  struct Section {
    double B0, B1, A1;
  };
  // First-order filter from the bilinear transform, where k stands for twice the sample rate. For
  // a constant input the high-pass gives B0 + B1 = 0, and the low-pass gives (B0 + B1) / (1 + A1)
  // = 1, so the one removes it and the other passes it whole.
  const auto section = [](double hertz, bool passesHigh) {
    const double k = 2.0 * SampleRate, w = 2 * std::numbers::pi * hertz;
    return passesHigh ? Section{k / (k + w), -k / (k + w), (w - k) / (k + w)}
                      : Section{w / (k + w), w / (k + w), (w - k) / (k + w)};
  };
  const Section curve[] = {section(20.6, true),  section(20.6, true),     section(107.7, true),
                           section(737.9, true), section(12194.2, false), section(12194.2, false)};
  std::vector<double> heard(samples.begin(), samples.end());
  for (const Section& filter : curve) {
    double input = 0, output = 0;
    for (double& value : heard) {
      // At this point input and output still hold the previous sample's values.
      output = filter.B0 * value + filter.B1 * input - filter.A1 * output;
      // Stores the filtered value in place for the next section, while the unfiltered one is kept
      // as the previous input.
      input = std::exchange(value, output);
    }
  }
  const std::size_t window = FramesIn(0.1);
  // Pads a short effect with silence to a full window. One of 0.05 s thus has its energy spread
  // over 0.1 s and reads about 3 dB lower than the same tone held on.
  heard.resize(std::max(heard.size(), window));
  double energy = 0, loudest = 0;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    energy += heard[i] * heard[i];
    // Takes out the sample that leaves the window, so the sum slides along without being added up
    // anew.
    if (i >= window) energy -= heard[i - window] * heard[i - window];
    loudest = std::max(loudest, energy);
  }
  constexpr double AtOneKilohertz = 1.0 / 1.26;  // the curve's loss at 1 kHz, so that 1 kHz reads as it is
  // Pure silence gives minus infinity, which fails any lower limit.
  return 20 * std::log10(std::sqrt(loudest / static_cast<double>(window)) / 32768 / AtOneKilohertz);
}

TEST(Phrase, HoldsChordsButNotAcrossRests) {
  const Phrase phrase = Read("C4 F#4+Bb4 - . - A0");

  using Note = Phrase::Note;
  // Pitch, first step and length. The chord starts at step 1 and its dash stretches it to 2 steps.
  // The dash at step 4 follows a rest and holds nothing, so A0 starts at step 5.
  EXPECT_THAT(phrase.Notes, ElementsAre(Note{60, 0, 1}, Note{66, 1, 2}, Note{70, 1, 2}, Note{21, 5, 1}));
  EXPECT_EQ(phrase.Steps, 6);
}

TEST(Phrase, RejectsWhatIsNotANote) {
  for (const char* text : {"", "H4", "C", "C44", "Cx4", "C4++E4"})
    EXPECT_THROW(Read(text), JsonError) << text;
}

TEST(Effect, SoundsItsNoteAtItsTimeAndPeak) {
  const Wave wave = RenderEffect(
      JsonReader::Parse(
          R"({"peak": 0.5, "layers": [{"voice": "pure", "notes": ". A4", "step": 0.25, "ring": 1}]})",
          "recipe"),
      JsonReader::Parse(R"({"pure": {"attack": 0, "partials": [{"ratio": 1}]}})", "voices"));

  // The rest takes 0.25 s and the note rings for 1 s. At 440 Hz that second holds about 440 upward
  // zero crossings, which the loop counts.
  ASSERT_EQ(wave.Samples.size(), FramesIn(1.25));
  int cycles = 0;
  for (std::size_t i = 1; i < wave.Samples.size(); ++i)
    cycles += wave.Samples[i - 1] <= 0 && wave.Samples[i] > 0;
  EXPECT_NEAR(cycles, 440, 1);
  EXPECT_NEAR(std::ranges::max(wave.Samples), 0.5, 0.01);
}

TEST(Wave, ALoopsTailRingsOverItsBeginning) {
  Wave wave{.Channels = 2, .Samples = {1, 2, 3, 4, 10, 20}};
  // Two frames of two channels keep four samples. The tail of 10 and 20 is added to the first
  // frame: 1 + 10 = 11 and 2 + 20 = 22.
  CloseLoop(wave, 2);
  EXPECT_THAT(wave.Samples, ElementsAre(11, 22, 3, 4));
}

TEST(Wave, EncodesAsSixteenBitWav) {
  using namespace std::string_literals;
  // The suffix s keeps the zero bytes, where a plain literal would end. The sample 2 lies beyond
  // full scale and is held at the largest value instead of wrapping round.
  EXPECT_EQ(EncodeWav({.Channels = 2, .Samples = {2, -1}}),
            "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0"
            "data\4\0\0\0\xFF\x7F\x01\x80"s);
}

TEST(PackagedSound, EffectsLeaveHeadroomAndNeitherStartNorEndWithAClick) {
  for (const fs::path& file : fs::directory_iterator(PackagedFolder() / "sound")) {
    SCOPED_TRACE(file);
    const auto samples = SamplesOf(file);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Negating promotes to int, so even a lowest sample of -32768 does not overflow.
    EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(3000), testing::Lt(20000)));
    EXPECT_NEAR(samples.front(), 0, 8);
    EXPECT_NEAR(samples.back(), 0, 8);
  }
}

// Not one effect is lost under the others or blares over them, and the letters of a word rise evenly.
TEST(PackagedSound, EffectsAreHeardAtLevelsThatBelongTogether) {
  std::map<std::string, double> heard;
  for (const fs::path& file : fs::directory_iterator(PackagedFolder() / "sound"))
    heard[file.stem().string()] = HeardLoudness(SamplesOf(file));
  ASSERT_TRUE(heard.contains("letter_10"));
  for (const auto& [name, level] : heard)
    EXPECT_THAT(level, testing::AllOf(testing::Gt(-29), testing::Lt(-14))) << name;
  for (int letter = 2; letter <= 10; ++letter) {
    SCOPED_TRACE(letter);
    // A missing letter would be created here with level 0, far above its neighbour, and fail the
    // rise.
    const double rise = heard[fmt::format("letter_{}", letter)] - heard[fmt::format("letter_{}", letter - 1)];
    EXPECT_THAT(rise, testing::AllOf(testing::Gt(-0.5), testing::Lt(1)));
  }
  // Nine rises of just under 1 dB would each pass, so their sum is limited too.
  EXPECT_LT(heard["letter_10"] - heard["letter_1"], 3.5);
}

TEST(PackagedSound, MusicRunsOnAcrossItsLoopPoint) {
  for (const char* name : {"music/menu.wav", "music/game.wav"}) {
    SCOPED_TRACE(name);
    const auto samples = SamplesOf(PackagedFolder() / name);
    // Samples of both channels are interleaved, hence the factor 2 and the steps of 2 below, which
    // compare left with left and right with right.
    const std::size_t moment = 2 * FramesIn(0.005);
    const auto ending = std::span(samples).last(moment);

    int usualStep = 0;
    for (std::size_t i = 2; i < moment; ++i)
      usualStep = std::max(usualStep, std::abs(ending[i] - ending[i - 2]));
    // Playback goes from the last frame to the first, so that jump may be at most twice the
    // largest step found in the ending.
    EXPECT_NEAR(samples[0], ending[moment - 2], 2 * usualStep);
    EXPECT_NEAR(samples[1], ending[moment - 1], 2 * usualStep);
    // Catches a loop that starts from silence or a fade, which the jump alone might not show.
    EXPECT_GT(Loudness(std::span(samples).first(moment)), Loudness(ending) / 2);
  }
}

}  // namespace
}  // namespace lorvane::artwork
