/*
 * Ties two switches to the mute state of music and effects. Drive shows the stored state and then
 * passes each change to a callback, which mutes the player and writes the profile.
 */
#include "engagement/settings/sound_toggles_controller.h"

#include "data/profile/user_data.h"
#include "hud/screens/navigation_drawer_exposer.h"
#include "presentation/sound/music_controller.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::engagement {

void SoundTogglesController::InitializeController() {
  Drive(*drawer_->MusicToggle, userData_->MusicMuted(), [this](bool muted) {
    music_->ToggleMute(muted);
    userData_->SetMusicMuted(muted);
  });
  Drive(*drawer_->SoundEffectsToggle, userData_->EffectsMuted(), [this](bool muted) {
    sfx_->ToggleMute(muted);
    userData_->SetEffectsMuted(muted);
  });
}

void SoundTogglesController::Drive(presentation::ImprovedToggle& toggle, bool muted,
                                   Callback<void(bool)> setMuted) {
  // Set before subscribing, so the initial state is not taken for a tap. A switch is on when its
  // sound is heard, hence the negation.
  toggle.SetSelected(!muted);
  toggle.AsObservable()
      .Subscribe([this, setMuted = std::move(setMuted)](bool selected) {
        // The click comes before the change, so switching the effects off is still heard.
        sfx_->PlayClick();
        setMuted(!selected);
      })
      .AddTo(Disposable);
}

}  // namespace lorvane::engagement
