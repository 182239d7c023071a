// Plays every short sound of the game: clicks, letters, verdicts, and currency as it lands.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/abstract_controller.h"
#include "presentation/sound/sfx_list.h"

namespace lorvane::inline engine {
class Assets;
class Random;
class SoundMixer;
}  // namespace lorvane::inline engine

namespace lorvane::data {
class UserData;
struct FoundWordData;
}  // namespace lorvane::data

namespace lorvane::contracts {
class IActualEvent;
class IFoundWordStream;
}  // namespace lorvane::contracts

namespace lorvane::presentation {

class IAnimateAddCurrencyStream;
class MusicController;
struct AddCurrencyData;

class SfxController final : public AbstractController<SfxController> {
 public:
  static constexpr std::string_view SfxMixerGroupName = "Sfx-User";

  // Returns how long from now the effect ends.
  Seconds PlaySfx(Sfx sfx, Seconds delay = 0s);
  void PlayClick() const { Play(sfxList_->click); }
  // The notes climb with the length of the word being traced.
  void PlayLetterSound(int usedLettersCount = 1) const;

  // The caller stores the setting in the profile.
  void ToggleMute(bool muted) const;

  void Dispose() override;

 private:
  struct DelayedSfx {
    SoundPtr Clip;
    Seconds Remaining;
  };

  void InitializeController() override;
  SoundPtr GetSfx(Sfx sfx) const;
  SoundPtr CueOf(const data::FoundWordData& word) const;
  SoundPtr CueOf(const AddCurrencyData& flight) const;
  void QueueLandings(const AddCurrencyData& flight);

  void Play(const SoundPtr& clip) const;
  void PlayLater(SoundPtr clip, Seconds delay);
  void AdvanceDelayed(Seconds elapsed);

  Inject<SoundMixer> audioMixer_{*this};
  Inject<Assets> assets_{*this};
  Inject<Random> random_{*this};
  Inject<MusicController> musicController_{*this};
  Inject<SfxList> sfxList_{*this};
  Inject<data::UserData> userData_{*this};
  // A scene without a board, a wallet or timed events just lacks their cues.
  InjectOptional<contracts::IFoundWordStream> foundWordStream_{*this};
  InjectOptional<IAnimateAddCurrencyStream> animateAddCurrencyStream_{*this};
  InjectOptional<contracts::IActualEvent> eventManager_{*this};

  SoundPtr jingleWin_;
  std::vector<DelayedSfx> delayedSfx_;
  Subscription countdown_;
};

}  // namespace lorvane::presentation
