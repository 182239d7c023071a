/*
 * Reports wallet changes and card collection rewards to the event logger. One set of listeners
 * keeps the latest levels, purchase and highest main level in context_, and each currency update
 * is turned into events with that context. Collection rewards take a second path, which needs no
 * context and fills the event directly. The subscriptions are all tied to Disposable.
 */
#include "native/analytics/currency_analytics_controller.h"

#include "contracts/collections/collection_progress.h"
#include "contracts/collections/collection_reports.h"
#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "native/analytics/analytics_helper.h"

namespace lorvane::native {

using contracts::CurrencyType;
using contracts::UpdateReason;

void CurrencyAnalyticsController::InitializeController() {
  // The context must be followed before the updates are. An update that arrived first would find
  // no level or purchase, and the event that needs one would be left out.
  FollowContext();
  currencyUpdates_
      ->Subscribe([this](const contracts::CurrencyUpdate& update) {
        // One update may give no event, one, or two when a video has added to a prize.
        for (const VirtualCurrencyEvent& event : CurrencyEventsOf(update, context_))
          logger_->VirtualCurrency(event);
      })
      .AddTo(Disposable);
  WatchCollection();
}

void CurrencyAnalyticsController::FollowContext() {
  levelLoaded_->Subscribe([this](const data::LevelData& level) { context_.LoadedLevel = level; })
      .AddTo(Disposable);
  // Kept apart from the loaded level, so the end of a chapter is still reported for the level just
  // finished after another one has loaded.
  levelComplete_
      ->Subscribe([this](const data::EndOfGameData& end) { context_.CompletedLevel = end.LevelData; })
      .AddTo(Disposable);
  purchases_->Subscribe([this](const contracts::PurchaseReport& purchase) { context_.Purchase = purchase; })
      .AddTo(Disposable);
  userData_->HighestUnlockedMainLevel
      .Subscribe([this](std::int64_t level) { context_.HighestMainLevel = level; })
      .AddTo(Disposable);
}

void CurrencyAnalyticsController::WatchCollection() {
  cardsRewarded_
      ->Subscribe([this](const contracts::CollectibleRewarded& card) {
        // A card is not an amount of money, so it is reported as 0 coins with the card's id as the
        // object.
        ReportCollectionReward(card.Reason, CurrencyType::Coins, 0, card.Id);
      })
      .AddTo(Disposable);
  categoriesCompleted_
      ->Subscribe([this](const contracts::CollectibleCategoryCompleted& category) {
        ReportCollectionReward(UpdateReason::CollectibleReward, category.CurrencyType, category.Reward,
                               category.Id);
      })
      .AddTo(Disposable);
}

void CurrencyAnalyticsController::ReportCollectionReward(UpdateReason reason, CurrencyType currency,
                                                         int amount, const std::string& id) {
  // The balance is read from the wallet at this moment, as there is no currency update to take it
  // from. A reason without a word throws before anything is logged.
  logger_->VirtualCurrency({.reason = std::string(ToPropertyValue(reason)),
                            .currency = ToPropertyValue(currency),
                            .amount = amount,
                            .totalAmount = wallet_->Balance(currency),
                            .userAction = IsUserAction(reason),
                            .objectId = id});
}

}  // namespace lorvane::native
