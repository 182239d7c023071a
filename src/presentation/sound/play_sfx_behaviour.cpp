/*
 * Plays sound effects for scene objects, alone or over dipped music, and wraps both effects and
 * music fades as callbacks. Each controller is checked before use, so without it the call does
 * nothing.
 */
#include "presentation/sound/play_sfx_behaviour.h"

#include "presentation/sound/music_controller.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::presentation {

void PlaySfxBehaviour::PlaySfx(Sfx sfx) const {
  if (sfxController_) sfxController_->PlaySfx(sfx);
}

void PlaySfxBehaviour::PlaySfxWithMusicFade_0110_PlayFadeFadeEnd(Sfx sfx) const {
  PlayOverLowMusic(sfx, 0s, true);
}

void PlaySfxBehaviour::PlaySfxWithMusicFade_1001_FadePlayEndFade(Sfx sfx) const {
  // The delay equals the length of the music's fall, so the sound starts as the music reaches its
  // low level.
  PlayOverLowMusic(sfx, MusicController::FadeLowDuration, false);
}

void PlaySfxBehaviour::PlaySfxWithMusicFade_1010_FadePlayFadeEnd(Sfx sfx) const {
  PlayOverLowMusic(sfx, MusicController::FadeLowDuration, true);
}

void PlaySfxBehaviour::PlaySfxWithMusicFade_0101_PlayFadeEndFade(Sfx sfx) const {
  PlayOverLowMusic(sfx, 0s, false);
}

void PlaySfxBehaviour::PlayOverLowMusic(Sfx sfx, Seconds delay, bool backAtFullByTheEnd) const {
  if (!sfxController_) return;
  // What PlaySfx returns sets the length of the dip, so the sound must be started first.
  const Seconds end = sfxController_->PlaySfx(sfx, delay);
  if (musicController_) musicController_->FadeMusicToLow(end, backAtFullByTheEnd);
}

void MusicFadeBehaviour::Fade(bool toLow) const {
  if (musicController_) toLow ? musicController_->FadeMusicToLow() : musicController_->FadeMusicToHigh();
}

void MusicFadeBehaviour::Fade(Seconds duration) const {
  if (musicController_) musicController_->FadeMusicToLow(duration);
}

Callback<void(SceneObject&)> SfxSignal(Sfx sfx, void (PlaySfxBehaviour::*play)(Sfx) const) {
  // The behaviour is added to the player on first use and reused after that; `play` selects which
  // of its methods runs.
  return [=](SceneObject& player) { (player.GetOrAdd<PlaySfxBehaviour>().*play)(sfx); };
}

Callback<void(SceneObject&)> MusicFadeSignal(bool toLow) {
  return [=](SceneObject& player) { player.GetOrAdd<MusicFadeBehaviour>().Fade(toLow); };
}

}  // namespace lorvane::presentation
