// How timelines and other scene content play effects and dip the music.
#pragma once

#include "engine/core/seconds.h"
#include "presentation/animation/parameterized_signal.h"
#include "presentation/sound/sfx_list.h"

namespace lorvane::presentation {

class MusicController;
class SfxController;

// The long names give the order of four moments: the effect plays, the music fades down, the effect ends,
// the music fades up.
class PlaySfxBehaviour final : public Component {
 public:
  void PlaySfx(Sfx sfx) const;
  void PlaySfxWithMusicFade_0110_PlayFadeFadeEnd(Sfx sfx) const;
  void PlaySfxWithMusicFade_1001_FadePlayEndFade(Sfx sfx) const;
  void PlaySfxWithMusicFade_1010_FadePlayFadeEnd(Sfx sfx) const;
  void PlaySfxWithMusicFade_0101_PlayFadeEndFade(Sfx sfx) const;

 private:
  void PlayOverLowMusic(Sfx sfx, Seconds delay, bool backAtFullByTheEnd) const;

  InjectOptional<SfxController> sfxController_{*this};
  InjectOptional<MusicController> musicController_{*this};
};

class MusicFadeBehaviour final : public Component {
 public:
  void Fade(bool toLow) const;
  void Fade(Seconds duration) const;

 private:
  InjectOptional<MusicController> musicController_{*this};
};

using SfxEmitter = ParameterizedEmitter<Sfx>;
using SfxReceiver = ParameterizedReceiver<Sfx>;

// The short way: Timeline().At(0.3s).Signal(SfxSignal(Sfx::ChestOpening))
Callback<void(SceneObject&)> SfxSignal(Sfx sfx, void (PlaySfxBehaviour::*play)(Sfx)
                                                    const = &PlaySfxBehaviour::PlaySfx);
// Down for a long moment, or back up at once.
Callback<void(SceneObject&)> MusicFadeSignal(bool toLow);

}  // namespace lorvane::presentation
