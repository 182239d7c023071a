/*
 * Subscribes to the streams of the game scene and turns what they carry into calls on the event
 * logger. The watchers are independent of each other, and their subscriptions are held by
 * Disposable. The level handlers share one piece of state, the last loaded level, because some
 * streams do not say which level they belong to. Small converters build the larger events just
 * before they are sent.
 */
#include "native/analytics/vantor_analytics_controller.h"

#include "contracts/collections/collection_reports.h"
#include "contracts/currency/currency_update_stream.h"
#include "contracts/currency/purchase_report_stream.h"
#include "contracts/daily/daily_puzzle.h"
#include "contracts/level/badge_unlocked_stream.h"
#include "contracts/level/level_streams.h"
#include "contracts/navigation/to_game_stream.h"
#include "contracts/session/update_prompt.h"
#include "data/profile/user_data.h"
#include "engine/host/app_lifecycle.h"
#include "hud/wallet/soft_currency_stream.h"
#include "native/analytics/analytics_helper.h"
#include "native/analytics/price_micros.h"
#include "navigation/popups/queue/popup_flow.h"
#include "platform/reachability.h"

namespace lorvane::native {
namespace {

using contracts::CurrencyType;
using platform::NetworkReachability;

// The reported amount comes from here and not from the user data, so a pack of another size needs
// a change here too.
constexpr int WelcomePackCoins = 200;
constexpr Seconds ReachabilityPeriod{1};

// The switch has no default. A value outside the listed ones leaves it and is reported as
// "NotReachable".
std::string NameOf(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    case NetworkReachability::NotReachable: break;
  }
  return "NotReachable";
}

// The popup is known here only by its general interface. The cast gives null for one that is not
// an update prompt, and such a popup is reported as "unknown" instead of failing.
std::string UpdateReasonOf(const navigation::IPopupFlowEntity& popup) {
  const auto* prompt = dynamic_cast<const contracts::IUpdatePrompt*>(&popup);
  if (!prompt) return "unknown";
  return prompt->IsMandatoryUpdate() ? "mandatory" : "optional";
}

// Category "birds" with rarity 3 gives the rarity "3", the theme "birds" and the objectId
// "birds.3". Whether the player acted is derived from the reason for the gift.
CollectionUnitEvent EventOf(const contracts::CollectionUnit& unit) {
  return {.type = ToPropertyValue(unit.Type),
          .amount = unit.Amount,
          .reason = ToPropertyValue(unit.Reason),
          .reasonAmount = unit.ReasonAmount,
          .rarity = std::to_string(unit.Rarity),
          .theme = unit.CategoryId,
          .objectId = fmt::format("{}.{}", unit.CategoryId, unit.Rarity),
          .themeCount = unit.CategoryCount,
          .totalItems = unit.TotalItems,
          .unlockedItems = unit.UnlockedItems,
          .userAction = IsUserAction(unit.Reason)};
}

// PriceToMicros throws for text that is not plain decimal digits, such as "0,99" or a price with a
// currency sign, and then no purchase is logged. The result borrows text from the report, so it
// has to be used before the report goes away.
InAppPurchaseEvent EventOf(const contracts::PurchaseReport& purchase) {
  return {.isProdEnv = !purchase.IsTest,
          .localizedPriceMicros = PriceToMicros(purchase.LocalizedPrice),
          .isoCurrencyCode = purchase.IsoCurrencyCode,
          .quantity = 1,
          .productId = purchase.StoreSpecificId,
          .transactionId = purchase.TransactionId,
          .validated = true,
          .receipt = purchase.Receipt};
}

}  // namespace

// The welcome pack is reported on the spot, whereas the other steps set up subscriptions that
// report later.
void VantorAnalyticsController::InitializeController() {
  lifecycle_->LowMemory().Subscribe([this] { logger_->LowMemoryWarning(); }).AddTo(Disposable);
  ReportWelcomePack();
  WatchUpdatePopup();
  WatchLevels();
  WatchCollections();
  WatchPurchases();
  WatchPlayerProperties();
}

// Reads a flag in the user data instead of waiting for a stream, so the data must be loaded by
// now. The total is the balance at this moment, narrowed to int.
void VantorAnalyticsController::ReportWelcomePack() {
  if (!userData_->WelcomePackJustGiven()) return;
  logger_->VirtualCurrency({.reason = "WelcomePack",
                            .currency = ToPropertyValue(CurrencyType::Coins),
                            .amount = WelcomePackCoins,
                            .totalAmount = static_cast<int>(userData_->AccountBalance()),
                            .userAction = false});
}

void VantorAnalyticsController::WatchUpdatePopup() {
  popups_->Active()
      .Subscribe([this](const navigation::PopupFlowState& popup) {
        // A state can arrive with no popup in it, so HasValue has to be tested before Entity is
        // touched.
        if (!popup.HasValue() || popup.Entity->Id() != navigation::PopupFlowEntityId::UpdateNeeded) return;
        // Kept in a named local because the span passed below points at it and needs it alive
        // during the call.
        const NameValue reason{"reason", UpdateReasonOf(*popup.Entity)};
        logger_->CustomEvent("show_update_popup", false, {&reason, 1});
      })
      .AddTo(Disposable);
}

void VantorAnalyticsController::WatchLevels() {
  // Keeps a copy, since the events for entering the game and for found words carry no level of
  // their own.
  levelLoaded_->Subscribe([this](const data::LevelData& level) { level_ = level; }).AddTo(Disposable);
  toGame_
      ->Subscribe([this] {
        // Entering the game before any level has been loaded reports nothing.
        if (level_) logger_->GameStarted(ContextOf(*level_));
      })
      .AddTo(Disposable);
  levelComplete_
      ->Subscribe([this](const data::EndOfGameData& end) {
        // Uses the level that came with the event and not the stored one, so the report is right
        // even if another level has been loaded since.
        logger_->GameEnded(ContextOf(end.LevelData), ScoreOf(end.LevelData));
      })
      .AddTo(Disposable);
  foundWords_
      ->Subscribe([this](const data::FoundWordData& found) {
        // Without a loaded level there is no context to give, and the move is dropped.
        if (!level_) return;
        // A find can come without a word, and is then sent with empty action data and its status.
        logger_->UserPlay(ContextOf(*level_), MoveStatusOf(found.ValidationStatus),
                          found.Word ? found.Word->word : "");
      })
      .AddTo(Disposable);
  badges_
      ->Subscribe([this](const contracts::BadgeUnlocked& badge) {
        logger_->AchievementUnlock(ContextOf(badge.LevelData), GradeNameOf(badge.Grade));
      })
      .AddTo(Disposable);
}

// Only a daily puzzle has a score here: the stars collected against the three configured
// thresholds. Any other kind of level gives 0 before the settings are read.
int VantorAnalyticsController::ScoreOf(const data::LevelData& level) const {
  if (level.LevelKind() != data::LevelKindEnum::DailyPuzzle) return 0;
  const contracts::DailyPuzzleSettings& stars = *dailyPuzzleSettings_;
  return level.CollectedStars(stars.step1Threshold, stars.step2Threshold, stars.step3Threshold);
}

void VantorAnalyticsController::WatchCollections() {
  collectionUnits_
      ->Subscribe([this](const contracts::CollectionUnit& unit) { logger_->CollectionUnit(EventOf(unit)); })
      .AddTo(Disposable);
  collectionTransitions_
      ->Subscribe([this](const std::string& itemId) { logger_->CollectionTransition(itemId); })
      .AddTo(Disposable);
  softCurrency_
      ->Subscribe([this](const hud::SoftCurrency& gain) {
        // The property value is made from the currency and the event type together. Each gain on
        // this stream counts as the player's own action.
        logger_->SoftCurrency(gain.Amount, ToPropertyValue(gain.Currency, gain.EventType), gain.MaxGauge,
                              true);
      })
      .AddTo(Disposable);
}

void VantorAnalyticsController::WatchPurchases() {
  purchases_
      ->Subscribe(
          [this](const contracts::PurchaseReport& purchase) { logger_->InAppPurchase(EventOf(purchase)); })
      .AddTo(Disposable);
}

// StartupVantorAnalyticsController sends these properties at start-up, apart from the
// reachability, and the subscriptions here send them again as they change.
void VantorAnalyticsController::WatchPlayerProperties() {
  HighestLevels(*userData_)
      .Subscribe([this](std::int64_t level) { logger_->SetDifficultyMax(static_cast<int>(level)); })
      .AddTo(Disposable);
  currencyUpdates_
      ->Subscribe([this](const contracts::CurrencyUpdate& update) {
        // Stock and purchased total are kept for coins alone, so an update of another currency
        // must not overwrite them.
        if (update.Type != CurrencyType::Coins) return;
        logger_->SetStockCoins(update.AccountBalance);
        logger_->SetCustomUserProperty({PurchasedCoinsProperty, std::int64_t{update.PurchasedTotal}});
      })
      .AddTo(Disposable);
  // Reachability is polled once a second, and repeated readings are dropped. The readings local,
  // local, none, local therefore set the property three times.
  Interval(ReachabilityPeriod)
      .Select([this] { return reachability_->Current(); })
      .DistinctUntilChanged()
      .Subscribe([this](NetworkReachability reachability) {
        logger_->SetCustomUserProperty({"network_reachability", NameOf(reachability)});
      })
      .AddTo(Disposable);
  // The signal only says that something changed. The kind of removal is read afresh from the user
  // data, because an enabled flag cannot tell a permanent removal from a temporary one.
  userData_->ADRemovalEnabled
      .Subscribe([this] { logger_->SetStopPub(StopPubTypeOf(userData_->ADRemovalPurchaseMode())); })
      .AddTo(Disposable);
}

}  // namespace lorvane::native
