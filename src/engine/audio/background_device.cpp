/*
 * Stands in for a sound device while a thread opens the real one. Calls made meanwhile are kept:
 * sounds to prepare in a list, loops by voice, and the paused state. Arrive replays them into the
 * opened device and then puts it in device_, after which calls are passed straight on. The opening
 * thread and the callers share this state, so mutex_ guards it. When opening yields no device,
 * what was kept is dropped and later calls have no effect.
 */
#include <map>
#include <mutex>
#include <vector>

#include <SDL.h>

#include "engine/audio/sound.h"
#include "engine/audio/sound_device.h"

namespace lorvane::inline engine {
namespace {

class BackgroundDevice final : public ISoundDevice {
 public:
  explicit BackgroundDevice(std::function<std::unique_ptr<ISoundDevice>()> open) : open_(std::move(open)) {
    // An SDL thread, not a std::thread: SDL keeps per-thread state for whoever calls it, and frees it only
    // when one of its own threads ends.
    opening_ = SDL_CreateThread(&BackgroundDevice::Open, "lorvane:sound", this);
    // Without a thread the device is opened here, and the constructor takes as long as that does.
    if (!opening_) Open(this);
  }

  ~BackgroundDevice() override {
    // The thread uses this object's members, so it must end before they go; this may wait for the
    // whole opening.
    if (opening_) SDL_WaitThread(opening_, nullptr);
  }

  BackgroundDevice(const BackgroundDevice&) = delete;
  BackgroundDevice& operator=(const BackgroundDevice&) = delete;

  void Prepare(const Sound& sound) override {
    const std::scoped_lock lock(mutex_);
    if (device_) return device_->Prepare(sound);
    if (!failed_) prepared_.push_back(sound);
  }

  void Start(VoiceId voice, const Sound& sound, bool loop, float gain) override {
    const std::scoped_lock lock(mutex_);
    if (device_) return device_->Start(voice, sound, loop, gain);
    // A one-shot heard late would be out of place; music is not.
    if (loop && !failed_) waiting_[voice] = {sound, gain};
  }

  void SetGain(VoiceId voice, float gain) override {
    const std::scoped_lock lock(mutex_);
    if (device_) return device_->SetGain(voice, gain);
    if (const auto found = waiting_.find(voice); found != waiting_.end()) found->second.Gain = gain;
  }

  void Stop(VoiceId voice) override {
    const std::scoped_lock lock(mutex_);
    if (device_) return device_->Stop(voice);
    waiting_.erase(voice);
  }

  bool IsPlaying(VoiceId voice) const override {
    const std::scoped_lock lock(mutex_);
    // A waiting loop counts as playing; otherwise SoundMixer::Start would forget its voice, and a
    // later Stop would not reach it.
    return device_ ? device_->IsPlaying(voice) : waiting_.contains(voice);
  }

  void SetPaused(bool paused) override {
    const std::scoped_lock lock(mutex_);
    paused_ = paused;
    if (device_) device_->SetPaused(paused);
  }

 private:
  // Holds a copy, since the caller's sound may be gone by the time the device arrives.
  struct Waiting {
    Sound Loop;
    float Gain = 1;
  };

  static int Open(void* self) {
    auto& device = *static_cast<BackgroundDevice*>(self);
    // The opening runs without the lock, so callers are not held up by it; only the handover in
    // Arrive takes it.
    device.Arrive(device.open_());
    return 0;
  }

  void Arrive(std::unique_ptr<ISoundDevice> device) {
    const std::scoped_lock lock(mutex_);
    if (!device) {
      failed_ = true;
      prepared_.clear();
      waiting_.clear();
      return;
    }
    for (const Sound& sound : std::exchange(prepared_, {})) device->Prepare(sound);
    // Before the loops start, so that none is heard during a pause.
    device->SetPaused(paused_);
    for (const auto& [voice, waiting] : std::exchange(waiting_, {}))
      device->Start(voice, waiting.Loop, true, waiting.Gain);
    device_ = std::move(device);
  }

  mutable std::mutex mutex_;
  std::unique_ptr<ISoundDevice> device_;
  bool failed_ = false;
  bool paused_ = false;
  std::vector<Sound> prepared_;
  std::map<VoiceId, Waiting> waiting_;
  std::function<std::unique_ptr<ISoundDevice>()> open_;
  SDL_Thread* opening_ = nullptr;
};

}  // namespace

std::unique_ptr<ISoundDevice> OpenInTheBackground(std::function<std::unique_ptr<ISoundDevice>()> open) {
  return std::make_unique<BackgroundDevice>(std::move(open));
}

}  // namespace lorvane::inline engine
