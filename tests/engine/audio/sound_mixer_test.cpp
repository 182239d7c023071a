/*
 * Tests sound from the mixer's group levels down to the samples that leave the speakers, and the
 * reading of WAV headers. Level tests read gains from a fake device; the others call OpenSpeakers
 * on an SDL driver named in the environment, which must be set before opening and stays set for
 * the process. To hear real output, a file is played through SDL's disk driver and the raw result
 * is read back. Temporary files carry the process id, so that runs side by side do not share them.
 */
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
  // Taken before the move: the mixer owns the device from then on, and the reference is good while
  // the mixer lives.
  const FakeSoundDevice& device = *owned;
  SoundMixer mixer(std::move(owned));
  mixer.PlayOneShot({"click"}, "effects");
  {
    SoundLoop music(mixer, "music");
    music.Play(std::make_shared<Sound>("tune"));
    music.SetVolume(0.5f);
    mixer.SetDecibels("music", -20);
    // -20 decibels is a factor of 0.1, which times the loop's own volume of 0.5 gives 0.05. The
    // click belongs to another group and stays at 1.
    EXPECT_THAT(device.Gains(),
                ElementsAre(testing::Pair("click", 1), testing::Pair("tune", FloatEq(0.05f))));
  }
  mixer.SetDecibels("effects", SilentDecibels);
  // The tune is gone because its SoundLoop ended with the block above. SilentDecibels gives a gain
  // of exactly 0.
  EXPECT_THAT(device.Gains(), ElementsAre(testing::Pair("click", 0)));
}

TEST_F(SoundMixerTest, WithNoDeviceSoundsAreStillReported) {
  // SDL has no driver of this name, so the speakers cannot be opened.
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  SoundMixer mixer(OpenSpeakers());
  const Recorder started(mixer.Started().Select(&StartedSound::Address));
  SoundLoop music(mixer, "music");
  music.Play(std::make_shared<Sound>("tune"));
  music.SetVolume(0);
  mixer.PlayOneShot({"click"}, "effects");
  // A start is reported once; the change of volume after it adds no second "tune".
  EXPECT_THAT(started.Values, ElementsAre("tune", "click"));
  EXPECT_TRUE(Log.Contains("without sound"));
}

TEST_F(SoundMixerTest, TheSpeakersPlayALoopUntilItIsStopped) {
  // SDL's dummy driver takes the sound and drops it, so no audio hardware is needed.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto speakers = OpenSpeakers();
  ASSERT_TRUE(speakers);
  // Looped, because a one-shot could end before the next line asks about it.
  speakers->Start(VoiceId{1}, {"click", ClickFile()}, true, 1);
  EXPECT_TRUE(speakers->IsPlaying(VoiceId{1}));
  speakers->Stop(VoiceId{1});
  EXPECT_FALSE(speakers->IsPlaying(VoiceId{1}));
}

// The samples of a 16-bit WAV file, as its data chunk holds them.
std::vector<std::int16_t> SamplesOf(const std::string& bytes) {
  // The bytes must hold a data chunk. Its samples begin after the four-letter name and the
  // four-byte size; the size is not read, and what follows up to the end counts as samples. An odd
  // last byte is dropped.
  const std::size_t data = bytes.find("data");
  constexpr std::size_t Header = 8;
  std::vector<std::int16_t> samples((bytes.size() - data - Header) / sizeof(std::int16_t));
  std::memcpy(samples.data(), bytes.data() + data + Header, samples.size() * sizeof(std::int16_t));
  return samples;
}

// A WAV file of the samples, which are bytes of `bits`-bit samples.
std::string Wav(int channels, int bits, const std::string& samples) {
  std::string bytes;
  // Writes the number low byte first, as WAV wants it: 44100 is 0xAC44, so four bytes come out as
  // 44 AC 00 00.
  const auto put = [&](std::uint32_t number, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i) & 0xff);
  };
  constexpr std::uint32_t Rate = 44100;
  // Bytes for one sample on each channel: 2 channels of 16 bits make 4, and so 176400 bytes a
  // second.
  const auto frameBytes = static_cast<std::uint32_t>(channels * bits / 8);
  bytes += "RIFF";
  // The size leaves out the first 8 bytes of the 44-byte header, hence 36 plus the samples.
  put(36 + static_cast<std::uint32_t>(samples.size()), 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(static_cast<std::uint32_t>(channels), 2);
  put(Rate, 4);
  put(Rate * frameBytes, 4);
  put(frameBytes, 2);
  put(static_cast<std::uint32_t>(bits), 2);
  bytes += "data";
  put(static_cast<std::uint32_t>(samples.size()), 4);
  return bytes + samples;
}

std::string Bytes(const std::vector<std::int16_t>& samples) {
  return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(std::int16_t)};
}

// Plays the file once on SDL's disk driver, which writes what the speakers would play to a file as fast as
// they would play it, and returns what went out from the first sound on.
std::vector<std::int16_t> HeardFrom(const std::filesystem::path& file) {
  const auto output = std::filesystem::path(testing::TempDir()) / fmt::format("speakers-{}.raw", getpid());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  {
    // The speakers live in a block of their own, so that they are closed before the output file is
    // read.
    const auto speakers = OpenSpeakers();
    // An empty result makes the caller's check of the length fail.
    if (!speakers) return {};
    speakers->Start(VoiceId{1}, {"heard", file}, false, 1);
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (speakers->IsPlaying(VoiceId{1}) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(10ms);
  }
  unsetenv("SDL_DISKAUDIOFILE");
  // The raw output has no header, so eight bytes are put in front to stand for the one SamplesOf
  // skips.
  auto heard = SamplesOf("data0000" + ReadWholeFile(output));
  std::filesystem::remove(output);
  // The device sends silence until the voice begins, for a time that varies. Zeros at the start of
  // the sound itself are lost with it, so expected samples must begin with a non-zero one.
  heard.erase(heard.begin(), std::ranges::find_if(heard, [](std::int16_t sample) { return sample != 0; }));
  return heard;
}

TEST_F(SoundMixerTest, TheSpeakersSendOutASoundAsItWasRecorded) {
  auto click = SamplesOf(ReadWholeFile(ClickFile()));
  // Trimmed in the same way as the output it is compared with.
  click.erase(click.begin(), std::ranges::find_if(click, [](std::int16_t sample) { return sample != 0; }));
  std::vector<std::int16_t> clickOnBothSides;
  for (const std::int16_t sample : click) clickOnBothSides.insert(clickOnBothSides.end(), {sample, sample});
  const std::vector<std::int16_t> stereo = {300, -300, 32767, -32768, -5, 7};
  // In the 8-bit case 0x81 is 129, so 1 / 128 of 32767 is 255.99, cut to 255, and 0xff gives 127 /
  // 128, cut to 32511. One channel comes out on both sides, so its values stand in pairs.
  const struct {
    std::string Name;
    std::string Bytes;  // none for the click as the game ships it
    std::vector<std::int16_t> Heard;
  } cases[] = {
      {"one channel, played from its file", {}, clickOnBothSides},
      {"two channels, played from the file", Wav(2, 16, Bytes(stereo)), stereo},
      // Any other format is converted: an 8-bit sample v is (v - 128) / 128 of full scale, 32767.
      {"8-bit, converted", Wav(1, 8, {'\x81', '\x7f', '\xff'}), {255, 255, -255, -255, 32511, 32511}},
  };
  const auto file = std::filesystem::path(testing::TempDir()) / fmt::format("heard-{}.wav", getpid());
  for (const auto& example : cases) {
    if (!example.Bytes.empty()) std::ofstream(file, std::ios::binary) << example.Bytes;
    const auto heard = HeardFrom(example.Bytes.empty() ? ClickFile() : file);
    // Silence may follow the sound, so more samples than expected are fine and the front alone is
    // compared. Fewer must stop the test here, or the range below would run past the end.
    ASSERT_GE(heard.size(), example.Heard.size()) << example.Name;
    EXPECT_EQ(std::vector(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(example.Heard.size())),
              example.Heard)
        << example.Name;
  }
  std::filesystem::remove(file);
}

// Kilobytes of the file that the process holds in memory, from the kernel's account of its mappings.
std::size_t ResidentKilobytesOf(const std::filesystem::path& file) {
  // The kernel lists a mapping as a line ending in the file's path, followed by its figures. The
  // first Rss line after such a path is added and the flag cleared, so that the next mapping,
  // perhaps of another file, is not counted. A file mapped in several pieces gives the sum.
  std::ifstream maps("/proc/self/smaps");
  std::size_t kilobytes = 0;
  bool inFile = false;
  for (std::string line; std::getline(maps, line);) {
    if (line.ends_with(" " + file.string())) inFile = true;
    if (inFile && line.starts_with("Rss:")) {
      // stoul stops at the space before the unit.
      kilobytes += std::stoul(line.substr(line.find_first_of("0123456789")));
      inFile = false;
    }
  }
  return kilobytes;
}

TEST_F(SoundMixerTest, MusicPlayedToItsEndKeepsAlmostNothingOfItsFileInMemory) {
  constexpr std::size_t Frames = 1 << 20;  // two megabytes, 24 s
  std::vector<std::int16_t> samples(Frames);
  for (std::size_t i = 0; i < Frames; ++i) samples[i] = static_cast<std::int16_t>(1 + i % 1000);
  const auto file = std::filesystem::path(testing::TempDir()) / fmt::format("music-{}.wav", getpid());
  std::ofstream(file, std::ios::binary) << Wav(1, 16, Bytes(samples));
  // Played as fast as the disk driver can take it, to nowhere.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  {
    const auto speakers = OpenSpeakers();
    ASSERT_TRUE(speakers);
    speakers->Start(VoiceId{1}, {"music", file}, false, 1);
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (speakers->IsPlaying(VoiceId{1}) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(10ms);
    // A sound still playing would make the figure below say nothing about one played to its end.
    ASSERT_FALSE(speakers->IsPlaying(VoiceId{1}));
    // Measured while the speakers are still open, since closing them could release the file and
    // hide what playing had kept. The file itself is 2048 kilobytes.
    EXPECT_LT(ResidentKilobytesOf(file), 256u);
  }
  unsetenv("SDL_DISKAUDIODELAY");
  unsetenv("SDL_DISKAUDIOFILE");
  std::filesystem::remove(file);
}

TEST_F(SoundMixerTest, ASoundThatCannotBeDecodedIsReportedOnceAndNeverHeard) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto speakers = OpenSpeakers();
  ASSERT_TRUE(speakers);
  const auto garbled = std::filesystem::path(testing::TempDir()) / fmt::format("garbled-{}.wav", getpid());
  // The first 12 bytes of a WAV file name it as one, so it looks right until its chunks are read.
  std::ofstream(garbled, std::ios::binary)
      << ReadWholeFile(ClickFile()).substr(0, 12) << "not a sound at all";
  const Sound broken{"broken", garbled};
  speakers->Prepare(broken);
  speakers->Start(VoiceId{1}, broken, true, 1);
  speakers->Start(VoiceId{2}, broken, false, 1);
  EXPECT_FALSE(speakers->IsPlaying(VoiceId{1}));
  EXPECT_FALSE(speakers->IsPlaying(VoiceId{2}));
  // Preparing and two starts meet the same broken file, yet one error is logged.
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(testing::HasSubstr("sound broken")));
  std::filesystem::remove(garbled);
}

TEST(WavHeader, GivesTheLayoutAndLengthUnlessTheFileIsCutShort) {
  const std::string bytes = ReadWholeFile(ClickFile());
  constexpr double MonoBytesPerSecond = 44100 * 2;
  // The size counts the header too, but 44 bytes of it come to 0.0005 s, within the tolerance.
  EXPECT_NEAR(ReadWavLength(ClickFile()).value().count(), bytes.size() / MonoBytesPerSecond, 0.001);
  const WavLayout layout = ReadWavLayout(ClickFile()).value();
  EXPECT_EQ(std::tuple(layout.Encoding, layout.Channels, layout.Rate, layout.Bits),
            std::tuple(1, 1, 44100, 16));
  EXPECT_EQ(layout.DataOffset + layout.DataBytes, bytes.size());
  // The chunk's name and size take the 8 bytes just before the samples.
  EXPECT_EQ(bytes.substr(layout.DataOffset - 8, 4), "data");

  const auto cut = std::filesystem::path(testing::TempDir()) / fmt::format("cut-{}.wav", getpid());
  // An empty file, one that ends inside the header, and one whose samples are a single byte short
  // of what the header promises.
  for (const std::size_t size : {std::size_t{0}, std::size_t{20}, bytes.size() - 1}) {
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, size);
    EXPECT_FALSE(ReadWavLength(cut)) << size;
  }
  std::filesystem::remove(cut);
  // The file is gone by now, so a missing one gives no length either.
  EXPECT_FALSE(ReadWavLength(cut));
}

}  // namespace
}  // namespace lorvane
