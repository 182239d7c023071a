// The background music: one piece for the menus and one for the levels, dipped under jingles.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/sound_loop.h"
#include "engine/core/subject.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class Assets;
}

namespace lorvane::contracts {
class INavigationActiveView;
class IUserChangedStream;
}  // namespace lorvane::contracts

namespace lorvane::presentation {

// It lives in the root container, so the music goes on across scene loads.
class MusicController final : public AbstractController<MusicController> {
 public:
  enum class State { None, Home, Game };

  static constexpr std::string_view MusicMixerGroupName = "Music-User";
  static constexpr float FadeLowValue = -40;
  static constexpr Seconds FadeLowDuration = 0.5s;
  static constexpr Seconds FadeHighDuration = 1s;
  static constexpr Seconds MaxFadeLowDuration = 10s;

  void ToggleMute(bool muted) const { mutedSubject_.OnNext(muted); }

  // Dips, and starts to rise again after `duration`; or, with the flag, is back at full by then.
  // A negative duration is ignored.
  void FadeMusicToLow(Seconds duration = MaxFadeLowDuration, bool removeFadeHighDuration = false);
  void FadeMusicToHigh();

  void Dispose() override;

 private:
  // One of the two players between which the music is cross-faded.
  struct Deck {
    explicit Deck(SoundMixer& mixer) : Music(mixer, std::string(MusicMixerGroupName)) {}

    SoundLoop Music;
    Task<> Fade;
  };

  void InitializeController() override;
  void FollowMuteSetting();
  void FollowActiveView();
  void SetMuted(bool muted);
  void FadeTo(float decibels, Seconds length);
  void CrossFadeTo(const SoundPtr& music);

  Inject<SoundMixer> audioMixer_{*this};
  Inject<Assets> assets_{*this};
  Inject<std::string> gameMusic_{*this, "Game"};
  Inject<std::string> menuMusic_{*this, "Menu"};
  Inject<contracts::IUserChangedStream> userChangedStream_{*this};
  Inject<contracts::INavigationActiveView> navigationActiveView_{*this};

  Subject<bool> mutedSubject_;
  // Silent until the player's setting is known.
  bool muted_ = true;
  Task<> levelFade_;
  Subscription returnToHigh_;
  std::unique_ptr<Deck> main_;
  std::unique_ptr<Deck> second_;
};

}  // namespace lorvane::presentation
