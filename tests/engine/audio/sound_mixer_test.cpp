#include "engine/audio/sound_mixer.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/sound_loop.h"
#include "engine/core/packaged.h"
#include "support/engine/fake_sound_device.h"
#include "support/engine/loop_test.h"
#include "support/engine/recorder.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

using SoundMixerTest = LoopTest;

const std::filesystem::path& ClickFile() {
  static const auto file = PackagedFolder() / "sound/click.wav";
  return file;
}

TEST_F(SoundMixerTest, AGroupsLevelReachesItsOwnVoicesWhileTheyPlay) {
  auto owned = std::make_unique<FakeSoundDevice>();
  const FakeSoundDevice& device = *owned;
  SoundMixer mixer(std::move(owned));
  mixer.PlayOneShot({"click"}, "effects");
  {
    SoundLoop music(mixer, "music");
    music.Play(std::make_shared<Sound>("tune"));
    music.SetVolume(0.5f);
    mixer.SetDecibels("music", -20);
    EXPECT_THAT(device.Gains(),
                ElementsAre(testing::Pair("click", 1), testing::Pair("tune", FloatEq(0.05f))));
  }
  mixer.SetDecibels("effects", SilentDecibels);
  EXPECT_THAT(device.Gains(), ElementsAre(testing::Pair("click", 0)));
}

TEST_F(SoundMixerTest, WithNoDeviceSoundsAreStillReported) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  SoundMixer mixer(OpenSpeakers());
  const Recorder started(mixer.Started().Select(&StartedSound::Address));
  SoundLoop music(mixer, "music");
  music.Play(std::make_shared<Sound>("tune"));
  music.SetVolume(0);
  mixer.PlayOneShot({"click"}, "effects");
  EXPECT_THAT(started.Values, ElementsAre("tune", "click"));
  EXPECT_TRUE(Log.Contains("without sound"));
}

TEST_F(SoundMixerTest, TheSpeakersPlayALoopUntilItIsStopped) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto speakers = OpenSpeakers();
  ASSERT_TRUE(speakers);
  speakers->Start(VoiceId{1}, {"click", ClickFile()}, true, 1);
  EXPECT_TRUE(speakers->IsPlaying(VoiceId{1}));
  speakers->Stop(VoiceId{1});
  EXPECT_FALSE(speakers->IsPlaying(VoiceId{1}));
}

// The samples of a 16-bit WAV file, as its data chunk holds them.
std::vector<std::int16_t> SamplesOf(const std::string& bytes) {
  const std::size_t data = bytes.find("data");
  constexpr std::size_t Header = 8;
  std::vector<std::int16_t> samples((bytes.size() - data - Header) / sizeof(std::int16_t));
  std::memcpy(samples.data(), bytes.data() + data + Header, samples.size() * sizeof(std::int16_t));
  return samples;
}

TEST_F(SoundMixerTest, TheSpeakersSendOutASoundAsItWasRecordedOnBothSides) {
  // SDL's disk driver writes what the speakers would play to a file, as fast as they would play it.
  const auto output = std::filesystem::path(testing::TempDir()) / fmt::format("speakers-{}.raw", getpid());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  {
    const auto speakers = OpenSpeakers();
    ASSERT_TRUE(speakers);
    speakers->Start(VoiceId{1}, {"click", ClickFile()}, false, 1);
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (speakers->IsPlaying(VoiceId{1}) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(10ms);
    ASSERT_FALSE(speakers->IsPlaying(VoiceId{1}));
  }
  unsetenv("SDL_DISKAUDIOFILE");
  const auto heard = SamplesOf("data0000" + ReadWholeFile(output));
  std::filesystem::remove(output);
  auto click = SamplesOf(ReadWholeFile(ClickFile()));
  click.erase(click.begin(), std::ranges::find_if(click, [](std::int16_t sample) { return sample != 0; }));
  const auto start = std::ranges::find_if(heard, [](std::int16_t sample) { return sample != 0; });
  ASSERT_GE(heard.end() - start, static_cast<std::ptrdiff_t>(2 * click.size()));
  for (std::size_t i = 0; i < click.size(); ++i) {
    ASSERT_EQ(start[static_cast<std::ptrdiff_t>(2 * i)], click[i]) << i;
    ASSERT_EQ(start[static_cast<std::ptrdiff_t>(2 * i + 1)], click[i]) << i;
  }
}

TEST_F(SoundMixerTest, ASoundThatCannotBeDecodedIsReportedOnceAndNeverHeard) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto speakers = OpenSpeakers();
  ASSERT_TRUE(speakers);
  const auto garbled = std::filesystem::path(testing::TempDir()) / fmt::format("garbled-{}.wav", getpid());
  std::ofstream(garbled, std::ios::binary)
      << ReadWholeFile(ClickFile()).substr(0, 12) << "not a sound at all";
  const Sound broken{"broken", garbled};
  speakers->Prepare(broken);
  speakers->Start(VoiceId{1}, broken, true, 1);
  speakers->Start(VoiceId{2}, broken, false, 1);
  EXPECT_FALSE(speakers->IsPlaying(VoiceId{1}));
  EXPECT_FALSE(speakers->IsPlaying(VoiceId{2}));
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(testing::HasSubstr("sound broken")));
  std::filesystem::remove(garbled);
}

TEST(WavLength, ComesFromTheHeaderUnlessTheFileIsCutShort) {
  const std::string bytes = ReadWholeFile(ClickFile());
  constexpr double MonoBytesPerSecond = 44100 * 2;
  EXPECT_NEAR(ReadWavLength(ClickFile()).value().count(), bytes.size() / MonoBytesPerSecond, 0.001);

  const auto cut = std::filesystem::path(testing::TempDir()) / fmt::format("cut-{}.wav", getpid());
  for (const std::size_t size : {std::size_t{0}, std::size_t{20}, bytes.size() - 1}) {
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, size);
    EXPECT_FALSE(ReadWavLength(cut)) << size;
  }
  std::filesystem::remove(cut);
  EXPECT_FALSE(ReadWavLength(cut));
}

}  // namespace
}  // namespace lorvane
