// Holds an object's timelines by name, and plays one of them at a time.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/playback.h"
#include "engine/scene/component.h"

namespace lorvane::inline engine {

// Wherever a name is empty, the default clip is meant: the first one added.
class ClipPlayer final : public Component {
 public:
  ClipPlayer& Add(std::string name, Timeline timeline, WrapMode wrapMode = WrapMode::None);
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // Zero for a clip that it does not have.
  Seconds Length(std::string_view name = {}) const;

  // Replaces the clip that plays; the same clip just plays on. An unknown name is logged.
  void Play(std::string_view name = {});
  // Takes the clip that plays back to its start.
  void Rewind();
  // Also happens when the object is deactivated or the player disabled.
  void Stop();
  bool IsPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const { return playing_ && playing_ == Find(name); }

  // Shows one frame of a clip, leaving whatever plays to go on from where it was.
  void Sample(std::string_view name, Seconds time = 0s);
  void SampleNormalized(std::string_view name, float normalizedTime = 0);

 private:
  struct Clip {
    std::shared_ptr<const Timeline> Frames;
    WrapMode Wrap;
  };

  const Clip* Find(std::string_view name) const;
  const Clip* FindOrLog(std::string_view name) const;
  void OnAdded() override;
  void OnDisable() override { Stop(); }

  std::map<std::string, Clip, std::less<>> clips_;
  std::string defaultName_;
  const Clip* playing_ = nullptr;
  Playback playback_;
};

}  // namespace lorvane::inline engine
