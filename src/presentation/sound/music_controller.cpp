/*
 * Plays the music on two decks and changes pieces by swapping them and cross-fading their volumes.
 * Muting and dipping work apart from that, on the level of the mixer group both decks share, so a
 * dip can overlap a change of piece. Running fades are kept in members, where a new one takes the
 * old one's place.
 */
#include "presentation/sound/music_controller.h"

#include <cmath>

#include "contracts/navigation/active_view.h"
#include "contracts/session/user_streams.h"
#include "data/profile/user_data.h"
#include "engine/animation/ease.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound_mixer.h"

namespace lorvane::presentation {
namespace {

using contracts::ViewEntityId;
using State = MusicController::State;

constexpr Seconds CrossFadeDuration = 0.3s;

State StateOf(ViewEntityId view) {
  switch (view) {
    case ViewEntityId::Home:
    case ViewEntityId::DailyPuzzleCalendar: return State::Home;
    case ViewEntityId::Game: return State::Game;
    default: return State::None;
  }
}

// Hands over a value each frame, ending on exactly `to`.
Task<> Ramp(float from, float to, Seconds length, Ease ease, Callback<void(float)> apply) {
  // The first value comes a frame later, and a length of zero applies none.
  for (Seconds elapsed{}; elapsed < length;) {
    co_await NextFrame();
    elapsed += FrameLoop::Current().DeltaTime();
    apply(std::lerp(from, to, Eased(ease, static_cast<float>(elapsed / length))));
  }
}

Task<> FadeVolume(SoundLoop* music, float to) {
  // Starts from the current volume, so a fade that replaces an unfinished one does not jump.
  return Ramp(music->Volume(), to, CrossFadeDuration, Ease::Smooth,
              [music](float volume) { music->SetVolume(volume); });
}

Task<> FadeOut(SoundLoop* music) {
  co_await FadeVolume(music, 0);
  music->Stop();
}

}  // namespace

void MusicController::FadeMusicToLow(Seconds duration, bool removeFadeHighDuration) {
  // For a 3 s duration the rise starts at 2 s and ends at 3 s. One of 0.6 s becomes negative, so
  // the music does not dip at all.
  if (removeFadeHighDuration) duration -= FadeHighDuration;
  if (duration < 0s) return;
  returnToHigh_ = FrameLoop::Current().After(duration, [this] { FadeMusicToHigh(); });
  FadeTo(FadeLowValue, FadeLowDuration);
}

void MusicController::FadeMusicToHigh() {
  // Drops the pending rise, which would otherwise start this fade again later.
  returnToHigh_.Dispose();
  FadeTo(FullDecibels, FadeHighDuration);
}

void MusicController::Dispose() {
  AbstractController::Dispose();
  // Makes any later FadeTo return before it touches the mixer.
  muted_ = true;
  levelFade_ = {};
  returnToHigh_.Dispose();
  // A deck's Fade points to its Music; being declared after it, it is destroyed first.
  main_.reset();
  second_.reset();
}

void MusicController::InitializeController() {
  // The decks must exist before the active view is followed, since CrossFadeTo uses both.
  main_ = std::make_unique<Deck>(*audioMixer_);
  second_ = std::make_unique<Deck>(*audioMixer_);
  SetMuted(true);
  FollowMuteSetting();
  FollowActiveView();
}

void MusicController::FollowMuteSetting() {
  userChangedStream_->Select([](const std::shared_ptr<data::UserData>& user) { return user->MusicMuted(); })
      .Merge(mutedSubject_)
      .DistinctUntilChanged()
      .Subscribe([this](bool muted) { SetMuted(muted); })
      .AddTo(Disposable);
}

void MusicController::FollowActiveView() {
  navigationActiveView_->Select(&StateOf)
      .Where([](State state) { return state != State::None; })
      .StartWith(State::Home)
      .DistinctUntilChanged()
      .CombineLatest(assets_->Load<SoundPtr>(*menuMusic_), assets_->Load<SoundPtr>(*gameMusic_),
                     [](State state, const SoundPtr& menu, const SoundPtr& game) {
                       return state == State::Home ? menu : game;
                     })
      .Subscribe([this](const SoundPtr& music) { CrossFadeTo(music); })
      .AddTo(Disposable);
}

void MusicController::SetMuted(bool muted) {
  muted_ = muted;
  if (!muted) return FadeTo(FullDecibels, FadeHighDuration);
  levelFade_ = {};
  audioMixer_->SetDecibels(MusicMixerGroupName, SilentDecibels);
}

void MusicController::FadeTo(float decibels, Seconds length) {
  if (muted_) return;
  const auto setLevel = [this](float level) { audioMixer_->SetDecibels(MusicMixerGroupName, level); };
  const float level = audioMixer_->Decibels(MusicMixerGroupName);
  // Full counts as reached from above, the low value from below. The exact target is then set at
  // once, without a ramp.
  const bool alreadyThere = decibels == FullDecibels ? level >= decibels : level <= decibels;
  levelFade_ = alreadyThere ? Task<>() : Ramp(level, decibels, length, Ease::Linear, setLevel);
  if (alreadyThere) setLevel(decibels);
}

void MusicController::CrossFadeTo(const SoundPtr& music) {
  // Only the pointers are swapped, so running fades still point to the right Music. The deck taken
  // over may still be fading out; its Fade is replaced below, as the Stop at its end would cut the
  // new piece.
  std::swap(main_, second_);
  second_->Fade = FadeOut(&second_->Music);
  main_->Music.SetVolume(0);
  main_->Music.Play(music);
  main_->Fade = FadeVolume(&main_->Music, 1);
}

}  // namespace lorvane::presentation
