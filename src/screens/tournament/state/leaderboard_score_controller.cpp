/*
 * Passes event points to the server and corrects the wallet by what the server answers. A
 * collected amount goes from the currency stream through OnEventCurrency to Submit, whose answer
 * is put in score_; a synchronised score_ then leads to Book, which books the difference. Book
 * uses the reason ServerSync, which OnEventCurrency does not submit, so a correction is not sent
 * back as new points. Status scores enter by Synchronize and take the same way to the wallet.
 */
#include "screens/tournament/state/leaderboard_score_controller.h"

#include "backend/leaderboard/leaderboard_services.h"
#include "contracts/currency/currency_update_stream.h"
#include "contracts/events/actual_event.h"
#include "contracts/tournament/leaderboard_state.h"
#include "contracts/tournament/screen_signals.h"
#include "engine/core/log.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "presentation/currency/add_currency_data.h"
#include "screens/shared/server_values.h"

namespace lorvane::screens {

using contracts::CurrencyType;
using contracts::CurrencyUpdate;
using contracts::UpdateReason;

void LeaderboardScoreController::InitializeController() {
  // An unsynchronised score is a local estimate and must not move the wallet. Outside the
  // leaderboard event the same balance is left alone.
  score_.Where([this](const LeaderboardScore& score) { return score.IsSync && IsInLeaderboardEvent(); })
      .Subscribe([this](const LeaderboardScore& score) { Book(score.Score); })
      .AddTo(Disposable);

  // What is filtered out here is not numbered either, so it does not outdate a submission that is
  // under way.
  common_->CurrencyUpdateStream
      ->Where([this](const CurrencyUpdate& update) {
        return update.Type == CurrencyType::Event && update.Reason != UpdateReason::CollectibleUnlockRandom &&
               IsInLeaderboardEvent();
      })
      .Subscribe([this](const CurrencyUpdate& update) { OnEventCurrency(update); })
      .AddTo(Disposable);
}

void LeaderboardScoreController::Synchronize(double serverScore) {
  // The forced notification makes Book run even when the score is the same as before, since the
  // wallet may still differ.
  if (!score_.Value().IsSync)
    score_.SetValueAndForceNotify({.IsSync = true, .Score = RoundScore(serverScore)});
}

bool LeaderboardScoreController::IsInLeaderboardEvent() const {
  return events_->ActualEventType() == contracts::WordGameEventType::Leaderboard;
}

bool LeaderboardScoreController::IsPeriodOver() const {
  using enum contracts::LeaderboardState;
  // Without a known state the period counts as running, and points are still sent.
  const auto info = status_->Info().Value();
  return info && (info->State == WaitForResult || info->State == HasResult || info->State == ResultDisplayed);
}

void LeaderboardScoreController::OnEventCurrency(const CurrencyUpdate& update) {
  // Raised for every reason, also those that send nothing, so any later update outdates the
  // answers still awaited.
  ++latestUpdate_;
  switch (update.Reason) {
    case UpdateReason::IncentiveCell:
      if (!IsPeriodOver()) Tasks.Forget(Submit(update.Amount, latestUpdate_));
      break;
    case UpdateReason::ServerSync:
    case UpdateReason::Loading:
    case UpdateReason::Debug: break;
    default:
      log::Error("Missing case for {} with leaderboardCurrencyUpdate", contracts::NameOf(update.Reason));
  }
}

Task<> LeaderboardScoreController::Submit(int amount, int updateNumber) {
  const auto answer = co_await leaderboardService_->IncreaseScoreAsync(amount, {});
  // If update 3 arrives while the answer to 2 is awaited, that answer is dropped, with its score
  // or its error.
  if (updateNumber != latestUpdate_ || Lifetime().IsCancellationRequested()) co_return;
  if (answer.IsOk()) {
    score_.SetValueAndForceNotify({.IsSync = true, .Score = RoundScore(answer.Value().NewScore)});
    co_return;
  }
  log::Error("{}", answer.Error().ToString());
  // An ineligible player is logged but not announced as trouble with the service.
  if (answer.Error().Error != backend::GenericError::UserNotEligible)
    serviceUpdates_->OnNext(contracts::ServiceUpdateReason::ServiceError);
  // With IsSync false, Book does not run for this score, and the next Synchronize may replace it.
  score_.SetValueAndForceNotify({.IsSync = false, .Score = RoundScore(score_.Value().Score + 1.0)});
}

void LeaderboardScoreController::Book(int score) {
  hud::CurrenciesCurrentValueController& wallet = *common_->Wallet;
  // A server score of 120 against a balance of 100 books 20, one of 90 takes away 10, and an equal
  // one books nothing.
  const int difference = RoundScore(static_cast<double>(score) - wallet.Balance(CurrencyType::Event));
  if (difference < 0) wallet.AddTransaction(CurrencyType::Event, UpdateReason::ServerSync, difference);
  if (difference > 0)
    wallet.AddTransaction(CurrencyType::Event, UpdateReason::ServerSync, difference, 0,
                          presentation::AddCurrencyData::WithoutFlight(CurrencyType::Event, difference));
}

}  // namespace lorvane::screens
