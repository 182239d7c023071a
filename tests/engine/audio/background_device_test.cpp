/*
 * Puts an ISoundDevice to work before it has opened, and checks which early calls reach the real
 * device later. The opener blocks on a promise, so a test can make its calls first and then let
 * the opening go on. HeardDevice writes what reaches it into a Heard that the test owns, under a
 * lock shared by both threads.
 */
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/sound.h"
#include "engine/audio/sound_device.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

// What the device heard, read from the test's thread while the opening one writes.
struct Heard {
  std::mutex Lock;
  std::map<VoiceId, std::pair<std::string, float>> Voices;
  std::vector<std::string> Prepared;
  bool Paused = false;
};

class HeardDevice final : public ISoundDevice {
 public:
  // Keeps a reference, so the Heard must outlive the device. The first test declares it before the
  // Opening for that reason.
  explicit HeardDevice(Heard& heard) : heard_(heard) {}

  void Prepare(const Sound& sound) override {
    With([&] { heard_.Prepared.push_back(sound.Address); });
  }
  void Start(VoiceId voice, const Sound& sound, bool, float gain) override {
    With([&] { heard_.Voices[voice] = {sound.Address, gain}; });
  }
  void SetGain(VoiceId voice, float gain) override {
    // at() throws for a voice that was not started, so a gain passed on for an unknown voice
    // cannot slip by as a new entry.
    With([&] { heard_.Voices.at(voice).second = gain; });
  }
  void Stop(VoiceId voice) override {
    With([&] { heard_.Voices.erase(voice); });
  }
  bool IsPlaying(VoiceId voice) const override {
    const std::scoped_lock lock(heard_.Lock);
    return heard_.Voices.contains(voice);
  }
  void SetPaused(bool paused) override {
    With([&] { heard_.Paused = paused; });
  }

 private:
  // The change runs with the lock held, so it must not take the lock itself: std::mutex is not
  // recursive.
  void With(const std::function<void()>& change) {
    const std::scoped_lock lock(heard_.Lock);
    change();
  }

  Heard& heard_;
};

// Gives the opening thread its time, but not for ever.
void WaitFor(const std::function<bool()>& done) {
  // Running out of time is not reported here; the caller's next expectations have to notice it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

// The device opens only once the test lets it.
struct Opening {
  std::promise<void> Allowed;
  std::unique_ptr<ISoundDevice> Device;

  explicit Opening(Heard* heard) {
    // A shared future can be copied, and so can a lambda that holds it; a plain future would make
    // the lambda move-only.
    Device = OpenInTheBackground(
        [heard, allowed = Allowed.get_future().share()]() -> std::unique_ptr<ISoundDevice> {
          allowed.wait();
          // Null stands for a machine on which no device could be opened.
          if (!heard) return nullptr;
          return std::make_unique<HeardDevice>(*heard);
        });
  }
};

TEST(BackgroundDevice, WhatIsAskedBeforeItOpensIsHeardOnceItIsOpen) {
  Heard heard;
  Opening opening(&heard);
  ISoundDevice& device = *opening.Device;
  device.Prepare({"tune"});
  device.Start(VoiceId{1}, {"click"}, false, 1);
  device.Start(VoiceId{2}, {"tune"}, true, 1);
  device.Start(VoiceId{3}, {"rain"}, true, 1);
  device.SetGain(VoiceId{2}, 0.5f);
  device.Stop(VoiceId{3});
  device.SetPaused(true);
  // A one-shot asked for before the opening counts as over at once, while a loop counts as playing
  // until it is stopped.
  EXPECT_FALSE(device.IsPlaying(VoiceId{1}));
  EXPECT_TRUE(device.IsPlaying(VoiceId{2}));
  EXPECT_FALSE(device.IsPlaying(VoiceId{3}));

  opening.Allowed.set_value();
  // One started voice ends this wait, though other calls may still be on their way to the device.
  WaitFor([&] {
    const std::scoped_lock lock(heard.Lock);
    return !heard.Voices.empty();
  });
  // Waits for the opening thread to hand the device over.
  device.SetGain(VoiceId{2}, 0.25f);
  const std::scoped_lock lock(heard.Lock);
  // The click is not played late and the stopped rain is not started. The tune's gain of 0.5 has
  // given way to 0.25.
  EXPECT_THAT(heard.Voices, ElementsAre(Pair(VoiceId{2}, Pair("tune", 0.25f))));
  EXPECT_THAT(heard.Prepared, ElementsAre("tune"));
  EXPECT_TRUE(heard.Paused);
}

TEST(BackgroundDevice, WithoutSpeakersNothingIsEverHeard) {
  Opening opening(nullptr);
  ISoundDevice& device = *opening.Device;
  device.Start(VoiceId{1}, {"tune"}, true, 1);
  opening.Allowed.set_value();
  // The loop counts as playing until the opener has returned null.
  WaitFor([&] { return !device.IsPlaying(VoiceId{1}); });
  device.Start(VoiceId{2}, {"tune"}, true, 1);
  EXPECT_FALSE(device.IsPlaying(VoiceId{2}));
}

}  // namespace
}  // namespace lorvane
