/*
 * Turns requests and stream events into one-shot sounds on a single mixer group. Other code calls
 * in directly, while found words and currency flights arrive through the subscriptions made in
 * InitializeController. Both routes end in Play, either at once or by way of a list of delayed
 * clips that a per-frame countdown drains. The win jingle is loaded by address, so it stays null,
 * and silent, until that load delivers it.
 */
#include "presentation/sound/sfx_controller.h"

#include <algorithm>
#include <stdexcept>

#include "contracts/events/actual_event.h"
#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/random.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/sound/music_controller.h"

namespace lorvane::presentation {

// A clip of 2s with a delay of 0.5s returns 2.5s. A missing clip plays nothing and returns the
// bare delay, so callers can time what follows either way.
Seconds SfxController::PlaySfx(Sfx sfx, Seconds delay) {
  const SoundPtr clip = GetSfx(sfx);
  if (!clip) return delay;
  delay > 0s ? PlayLater(clip, delay) : Play(clip);
  return clip->Length + delay;
}

void SfxController::PlayLetterSound(int usedLettersCount) const {
  const auto& notes = sfxList_->letterSounds;
  // Counts start at 1 and stop climbing at the last note: with 7 notes, 0 and 1 both give the
  // first and 9 gives the seventh. The clamp needs a list that is not empty, which SfxList::Read
  // sees to.
  Play(notes[std::clamp(usedLettersCount, 1, static_cast<int>(notes.size())) - 1]);
}

void SfxController::ToggleMute(bool muted) const {
  audioMixer_->SetDecibels(SfxMixerGroupName, muted ? SilentDecibels : FullDecibels);
}

void SfxController::Dispose() {
  jingleWin_ = nullptr;
  // The countdown's callback holds a bare `this`, so it has to end with the controller.
  countdown_.Dispose();
  AbstractController::Dispose();
}

void SfxController::InitializeController() {
  ToggleMute(userData_->EffectsMuted());
  assets_->Load<SoundPtr>(sfxList_->jingleWinAddress)
      .Subscribe([this](const SoundPtr& jingle) { jingleWin_ = jingle; })
      .AddTo(Disposable);
  if (foundWordStream_) {
    foundWordStream_->Subscribe([this](const data::FoundWordData& word) { Play(CueOf(word)); })
        .AddTo(Disposable);
  }
  if (animateAddCurrencyStream_) {
    animateAddCurrencyStream_->Subscribe([this](const AddCurrencyData& flight) { QueueLandings(flight); })
        .AddTo(Disposable);
  }
}

SoundPtr SfxController::GetSfx(Sfx sfx) const {
  switch (sfx) {
    case Sfx::LetterDeselect: return sfxList_->letterDeselect;
    case Sfx::GaugeFill: return sfxList_->gaugeFill;
    case Sfx::JingleWin: return jingleWin_;
    case Sfx::BadgeUnlock: return sfxList_->badgeUnlock;
    case Sfx::PiggyBankUnlock: return sfxList_->piggyBankUnlock;
    case Sfx::WordHint: return sfxList_->wordHint;
    case Sfx::Shuffle: return sfxList_->shuffle;
    case Sfx::Click: return sfxList_->click;
    case Sfx::AddStar: return sfxList_->addStar;
    case Sfx::ChestOpening: return sfxList_->chestOpening;
    case Sfx::TournamentEnd: return sfxList_->tournamentEnd;
  }
  // Reached only by a value outside the enum, since each named effect returns above.
  throw std::out_of_range(fmt::format("sfx: Missing sfx for case {}", static_cast<int>(sfx)));
}

SoundPtr SfxController::CueOf(const data::FoundWordData& word) const {
  using enum data::ValidationStatus;
  switch (word.ValidationStatus) {
    case Valid: return sfxList_->wordValid[random_->Index(sfxList_->wordValid.size())];
    case Invalid: return sfxList_->wordRefused;
    case Bonus: return sfxList_->wordBonus;
    case DuplicateValid: return sfxList_->wordAlreadyValid;
    case DuplicateBonus: return sfxList_->wordAlreadyBonus;
    default: throw std::out_of_range("ValidationStatus");
  }
}

SoundPtr SfxController::CueOf(const AddCurrencyData& flight) const {
  using enum contracts::CurrencyType;
  // Without an event manager this is false, so Event currency sounds like clovers and EventAlt is
  // silent.
  const bool inTournament =
      eventManager_ && eventManager_->ActualEventType() == contracts::WordGameEventType::Leaderboard;
  switch (flight.Currency) {
    case Coins: return sfxList_->coinInWallet;
    case Event: return inTournament ? sfxList_->addDiamond : sfxList_->cloverInWallet;
    case EventAlt: return inTournament ? sfxList_->addCup : nullptr;
    default: return nullptr;
  }
}

void SfxController::QueueLandings(const AddCurrencyData& flight) {
  // A flight with no animation has no landing to hear, so it gets no cue.
  const SoundPtr clip = flight.AnimationBehaviour ? CueOf(flight) : nullptr;
  if (!clip) return;
  // One cue for each item as it lands: with a Delta of 0.1s and 0.8s of flight, three items sound
  // at 0.8s, 0.9s and 1.0s.
  for (int item = 0; item < flight.NbItems; ++item)
    PlayLater(clip, flight.Delta * item + flight.DurationForOneItem);
}

void SfxController::Play(const SoundPtr& clip) const {
  // This must come before the jingle test: while the jingle is not loaded, a null clip would equal
  // it and its length would be read.
  if (!clip) return;
  if (clip == jingleWin_) musicController_->FadeMusicToLow(clip->Length, true);
  audioMixer_->PlayOneShot(*clip, SfxMixerGroupName);
}

void SfxController::PlayLater(SoundPtr clip, Seconds delay) {
  delayedSfx_.push_back({std::move(clip), delay});
  // One countdown serves the whole list, so a clip queued while it runs just joins in.
  if (!countdown_.IsDisposed()) return;
  countdown_ =
      FrameLoop::Current().EveryFrames(1, [this] { AdvanceDelayed(FrameLoop::Current().DeltaTime()); });
}

void SfxController::AdvanceDelayed(Seconds elapsed) {
  // Taken off the list before any is played, since playing one may queue another. The newest goes first.
  std::vector<SoundPtr> due;
  for (DelayedSfx& delayed : delayedSfx_) {
    delayed.Remaining -= elapsed;
    if (delayed.Remaining <= 0s) due.insert(due.begin(), delayed.Clip);
  }
  std::erase_if(delayedSfx_, [](const DelayedSfx& delayed) { return delayed.Remaining <= 0s; });
  // Stopped before the due clips play, so that a clip queued by one of them finds it disposed and
  // starts a new one.
  if (delayedSfx_.empty()) countdown_.Dispose();
  for (const SoundPtr& clip : due) Play(clip);
}

}  // namespace lorvane::presentation
