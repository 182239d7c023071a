// What makes sounds heard.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace lorvane::inline engine {

struct Sound;

// One playing of one sound.
enum class VoiceId : std::uint64_t {};

// Calls about a voice that has ended do nothing. A gain runs from 0 to 1.
class ISoundDevice {
 public:
  virtual ~ISoundDevice() = default;

  // Decodes the sound ahead of its first use.
  virtual void Prepare(const Sound& sound) = 0;
  virtual void Start(VoiceId voice, const Sound& sound, bool loop, float gain) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual void SetPaused(bool paused) = 0;
};

// The computer's speakers; none, with a warning in the log, when it has no audio device.
std::unique_ptr<ISoundDevice> OpenSpeakers();

// A device that another thread opens, since asking the system for one can take a tenth of a second. Until it
// is open, loops wait to start and one-shots are not heard; if none can be opened, nothing is.
std::unique_ptr<ISoundDevice> OpenInTheBackground(std::function<std::unique_ptr<ISoundDevice>()> open);
// The speakers, so.
std::unique_ptr<ISoundDevice> OpenSpeakersInTheBackground();

}  // namespace lorvane::inline engine
