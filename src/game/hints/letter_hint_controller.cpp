/*
 * Controls a hint button that is locked, unlocked or held back by the daily tutorial, with the
 * lock and the announcement kept in the player's profile. Refresh brings the button in line with
 * the profile, the level and the configuration, and runs when a level loads, the tutorial moves on
 * or a setter is called. A press goes through OnClick, which explains the lock or passes on to
 * ChooseAndReveal. There the player picks a hidden cell, chosen_ remembers it, and HintVendor
 * reveals and charges it.
 */
#include "game/hints/letter_hint_controller.h"

#include "contracts/level/level_streams.h"
#include "contracts/navigation/to_game_stream.h"
#include "data/profile/user_data.h"
#include "game/board/board_view.h"
#include "game/hints/hint_vendor.h"
#include "game/hints/letter_hint_exposer.h"
#include "game/level/current_level.h"
#include "game/rack/rack_selection.h"
#include "game/view/game_view_exposer.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::game {
namespace {

std::vector<data::Cell> HiddenCells(const data::LevelData& level) {
  std::vector<data::Cell> hidden;
  for (const auto& [cell, letter] : level.HintData().GameboardLettersData) {
    if (!letter.LetterRevealed) hidden.push_back(cell);
  }
  return hidden;
}

}  // namespace

bool LetterHintController::GetLetterHintLocked() const { return common_->UserData->LetterHintIsLocked(); }

bool LetterHintController::GetLetterHintPopupShown() const {
  return common_->UserData->LetterHintUnlockedPopupShown();
}

// Refreshes after the write, so the button's padlock follows the saved flag.
void LetterHintController::SetLetterHintLocked(bool locked) {
  common_->UserData->SetLetterHintIsLocked(locked);
  Refresh();
}

void LetterHintController::SetLetterHintPopupShown(bool shown) {
  common_->UserData->SetLetterHintUnlockedPopupShown(shown);
  Refresh();
}

void LetterHintController::InitializeController() {
  common_->LevelDataLoadedStream->AsUnit()
      .Merge(common_->UserData->DailyTutorialStep.AsUnit())
      .Subscribe([this] { Refresh(); })
      .AddTo(Disposable);
  common_->Wallet->GetCurrencyCurrentValue(contracts::CurrencyType::LetterHint)
      .Subscribe([this](int stock) {
        exposer_->hintCellButton.SetStock(stock);
        // Owning a hint unlocks the button whatever world the player has reached.
        if (stock > 0 && GetLetterHintLocked()) SetLetterHintLocked(false);
      })
      .AddTo(Disposable);
  // Announces the unlock on arrival in the game, but not over a daily level. A first press in
  // OnClick announces it if this has not.
  toGameStream_->ObserveAtEndOfFrame()
      .Where([this] { return MustAnnounceUnlock() && !IsDaily(*current_->Value); })
      .Subscribe([this] { Tasks.Forget(ShowTutorial()); })
      .AddTo(Disposable);
  exposer_->hintCellButton.button->OnClickAsObservable()
      .Where([this] { return !exposer_->rackSelection->IsTracing() && !IsHeldBackByTutorial(); })
      .Subscribe([this] { Tasks.Forget(OnClick()); })
      .AddTo(Disposable);
}

void LetterHintController::Refresh() {
  // The checks below read the level, so there is nothing to refresh until one is loaded.
  if (!current_->Value) return;
  const data::LevelData& level = *current_->Value;
  // With a configured world of 3, a regular level in world 3 or later unlocks the hint; a daily
  // level leaves the lock alone.
  if (GetLetterHintLocked() && !IsDaily(level) &&
      level.World() >= common_->Config().GetInt("unlock_letter_hint_when_finishing_world")) {
    // Written straight to the profile, since SetLetterHintLocked would call Refresh again from
    // within.
    common_->UserData->SetLetterHintIsLocked(false);
  }
  exposer_->hintCellButton.SetValue(Price());
  // The tutorial shows the padlock without touching the saved lock, so the button opens again once
  // the tutorial lets go.
  exposer_->hintCellButton.SetUnlocked(!GetLetterHintLocked() && !IsHeldBackByTutorial());
}

// Needs a loaded level, as it reads current_->Value directly.
bool LetterHintController::IsHeldBackByTutorial() const {
  return IsDaily(*current_->Value) && IsStepByStep(*current_->Value, *common_->UserData);
}

int LetterHintController::Price() const { return common_->Config().GetInt("game_letter_hint_cost_coins"); }

Task<> LetterHintController::ShowTutorial() {
  // Saved before the popup opens, so that a second trigger while it is showing does not announce
  // again.
  common_->UserData->SetLetterHintUnlockedPopupShown(true);
  return popups_->unlockedPopup->Explain();
}

Task<> LetterHintController::OnClick() {
  if (MustAnnounceUnlock()) co_await ShowTutorial();
  common_->SfxController->PlayClick();
  if (GetLetterHintLocked()) {
    co_await popups_->lockedPopup->Explain();
  } else if (vendor_->CheckFunds(LetterHint, Price())) {
    co_await ChooseAndReveal(*current_->Value);
  }
}

// Takes the level by value, so the same one is used throughout even if current_ changes while the
// popup waits.
Task<> LetterHintController::ChooseAndReveal(data::LevelData level) {
  const std::vector<data::Cell> hidden = HiddenCells(level);
  ExplanationPopup& popup = *popups_->instructionPopup;
  chosen_.reset();
  popups_->noLetterSelectedContent->SetActive(true);
  // This content is the confirm button itself, so it cannot be pressed until Choose has set
  // chosen_, which chosen_.value() below relies on.
  popups_->letterSelectedContent->SetActive(false);

  CompositeDisposable presses;
  choosing_.OnNext(true);
  exposer_->board->Raise(hidden, *popup.Canvas);
  for (const data::Cell cell : hidden) {
    const Ref<GameboardLetterComponent> view = CellViewAt(level, cell);
    view->HintLetterSelected(false);
    view->OnPointerDownAsObservable().Subscribe([this, level, cell] { Choose(level, cell); }).AddTo(presses);
  }

  co_await popup.Open();
  // Kept in a variable because WhenAny is followed by a test of which side finished.
  Task<> cancelled = popup.WaitForExit();
  co_await WhenAny(cancelled, popups_->confirmButton->OnClickAsObservable().FirstAsync(Lifetime()));
  // Ended before the cells are reset and the popup closes; a press during that wait would mark a
  // cell again.
  presses.Dispose();
  for (const data::Cell cell : hidden) CellViewAt(level, cell)->ResetHintLetter();
  if (!cancelled.IsDone()) {
    // Gives up the wait for the popup's own exit, which is still pending when confirm comes first.
    cancelled = {};
    common_->SfxController->PlayClick();
    // Asks again, since the balance or price may have changed while the player was choosing, and
    // Sell would reveal before finding out.
    if (vendor_->CanAfford(LetterHint, Price()))
      vendor_->Sell(LetterHint, Price(), HintRequestData::Letter(chosen_.value()));
  }
  co_await popup.Close();
  // Lowered after the popup has closed, and before observers of Choosing hear that the cells are
  // back.
  exposer_->board->Lower();
  choosing_.OnNext(false);
}

// At most one cell is marked: after A, choosing B clears A first. Choosing the same cell twice
// leaves it marked.
void LetterHintController::Choose(const data::LevelData& level, data::Cell cell) {
  if (chosen_) CellViewAt(level, *chosen_)->HintLetterSelected(false);
  chosen_ = cell;
  CellViewAt(level, cell)->HintLetterSelected(true);
  popups_->noLetterSelectedContent->SetActive(false);
  popups_->letterSelectedContent->SetActive(true);
}

}  // namespace lorvane::game
