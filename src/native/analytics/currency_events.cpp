/*
 * Builds the analytics events for one change of the wallet. Classify sorts the reason into a
 * family, and CurrencyEventsOf picks the builder for that family and hands it the part of the
 * context that it needs. The builders start from Plain and add level, object or video bonus to it.
 * An empty result means that there is nothing to report, while a reason that has no family throws.
 * Nothing is kept between calls.
 */
#include "native/analytics/currency_events.h"

#include <stdexcept>

#include "native/analytics/analytics_helper.h"

namespace lorvane::native {
namespace {

using contracts::CurrencyType;
using contracts::CurrencyUpdate;
using contracts::UpdateReason;
using data::LevelKindEnum;
using Events = std::vector<VirtualCurrencyEvent>;
using Level = std::optional<data::LevelData>;

// The form that an event takes. None is for reasons that are known but give no event, unlike those
// that Classify refuses with an exception.
enum class VirtualCurrencyType {
  None,
  Simple,
  Purchase,
  EndChapter,
  Piggy,
  Hint,
  DailyPuzzlePlay,
  Incentive,
  BonusWord,
  // A prize that a video may add to.
  Reward,
};

[[noreturn]] void UnknownReason(std::string_view name) {
  throw std::out_of_range(fmt::format("Unknown Reason {} for VirtualCurrencyEvent", name));
}

// Each reason is listed and there is no default, so a compiler can warn when a new one has not
// been given a family.
VirtualCurrencyType Classify(UpdateReason reason) {
  using Family = VirtualCurrencyType;
  switch (reason) {
    using enum UpdateReason;
    case EarnFromPurchase: return Family::Purchase;
    case IncentiveCell:
    case BountyWord:
    case WateringCanBounty: return Family::Incentive;
    case Connected:
    case CoffeeBreak:
    case WelcomeBack:
    case UpdateReward:
    case RewardedVideo:
    case VideoEndPack:
    case RackHintRefund:
    case OfferWall:
    case Survey:
    case CollectibleUseDuplicates:
    case CollectibleCoinCompensation: return Family::Simple;
    case BasicHintPurchase:
    case LetterHintPurchase:
    case RackHintPurchase:
    case BasicHintUsed:
    case LetterHintUsed:
    case RackHintUsed:
    case WateringCanHintUsed: return Family::Hint;
    case ChapterFinished:
    case WorldFinished: return Family::EndChapter;
    case BonusWord: return Family::BonusWord;
    case ReplayDailyPuzzle:
    case RetryDailyPuzzle: return Family::DailyPuzzlePlay;
    case PurchasePiggyBank: return Family::Piggy;
    case DailyBonus:
    case DailyPuzzleChestOpening:
    case LeaderboardReward:
    case LeagueReward: return Family::Reward;
    // These give no event. CollectibleReward is among them because the controller reports it
    // itself when a category is completed; an event here would count it twice.
    case Loading:
    case CollectibleReward:
    case Debug:
    case ServerSync:
    case TeamCreation: return Family::None;

    // These leave the switch and throw, as does a value outside the enum.
    case WelcomePack:
    case EarnFromDailyReward:
    case CollectiblePurchaseInClovers:
    case CollectiblePurchaseInCoins:
    case CollectibleUnlockRandom:
    case CollectibleWelcomePack:
    case CollectibleResale:
    case DailyBonusCollectible:
    case CollectibleFromGameboard:
    case AvatarSpecialChest:
    case AvatarTrophyChest:
    case AdminMessage: break;
  }
  UnknownReason(contracts::NameOf(reason));
}

// The fields are filled by position: reason, currency, amount, balance. The rest keep their
// defaults. A currency without a word throws here.
VirtualCurrencyEvent Plain(const CurrencyUpdate& update, std::string_view reason) {
  return {std::string(reason), ToPropertyValue(update.Type), update.Amount, update.AccountBalance};
}

VirtualCurrencyEvent Placed(const CurrencyUpdate& update, LevelKindEnum kind, int levelIndex) {
  VirtualCurrencyEvent event = Plain(update, ToPropertyValue(update.Reason));
  event.latticeType = ToPropertyValue(kind);
  event.levelIndex = levelIndex;
  return event;
}

Events Simple(const CurrencyUpdate& update) {
  VirtualCurrencyEvent event = Plain(update, ToPropertyValue(update.Reason));
  // One event carries the whole of TotalAmount(), where PrizeAndBonus would make two. This is also
  // the only builder here that sets userAction.
  event.amount = static_cast<int>(update.TotalAmount());
  event.userAction = IsUserAction(update.Reason);
  return {event};
}

// The update does not say what was bought, so the latest purchase is taken to be its cause. With
// no purchase yet there is no event, but a purchase without a tag throws.
Events Bought(const CurrencyUpdate& update, const std::optional<contracts::PurchaseReport>& purchase) {
  if (!purchase) return {};
  if (!purchase->Tag) throw std::out_of_range("The catalogue has no product " + purchase->ProductId);
  VirtualCurrencyEvent event = Plain(update, "Purchase");
  event.objectId = purchase->Tag;
  return {event};
}

Events InLevel(const CurrencyUpdate& update, const Level& level, bool markDaily) {
  if (!level) return {};
  VirtualCurrencyEvent event = Placed(update, level->LevelKind(), GetLevelIndex(*level));
  // Done only for hints and chapter ends: "Hint" becomes "Hint_Daily" in a daily puzzle, while an
  // incentive such as "Bounty" keeps its plain word there.
  if (markDaily) event.reason = SuffixWithLevelKind(event.reason, level->LevelKind());
  event.objectId = level->Id();
  return {event};
}

// The prize, then what a video has added to it; each only if there is some.
Events PrizeAndBonus(const CurrencyUpdate& update, std::string_view reason, int balanceAfterPrize) {
  Events events;
  // emplace_back returns the stored event, so the balance is set in the list itself. For a
  // DailyBonus of 50 with 25 from a video and a final balance of 175, the caller passes 150: the
  // first event has 50 and 150, the second is "DailyBonusVideo" with 25 and 175.
  if (update.Amount > 0) events.emplace_back(Plain(update, reason)).totalAmount = balanceAfterPrize;
  if (update.VideoBonusAmount > 0) {
    events.emplace_back(Plain(update, std::string(reason) + "Video")).amount = update.VideoBonusAmount;
  }
  return events;
}

Events BonusWords(const CurrencyUpdate& update, const Level& level) {
  if (!level) return {};
  Events events = PrizeAndBonus(update, "BonusWords", update.AccountBalance);
  for (VirtualCurrencyEvent& event : events) {
    // The suffix is added after "Video", so a daily puzzle gives "BonusWords_Daily" and
    // "BonusWordsVideo_Daily".
    event.reason = SuffixWithLevelKind(event.reason, level->LevelKind());
    event.latticeType = ToPropertyValue(level->LevelKind());
    event.levelIndex = GetLevelIndex(*level);
  }
  return events;
}

}  // namespace

Events CurrencyEventsOf(const CurrencyUpdate& update, const CurrencyContext& context) {
  // Those of timed events are reported as soft currency.
  if (update.Type == CurrencyType::Event || update.Type == CurrencyType::EventAlt) return {};

  using Family = VirtualCurrencyType;
  // Event currencies have already returned, so their reasons are never classified and can't throw.
  switch (Classify(update.Reason)) {
    case Family::Simple: return Simple(update);
    case Family::Purchase: return Bought(update, context.Purchase);
    case Family::EndChapter: return InLevel(update, context.CompletedLevel, /*markDaily=*/true);
    case Family::Hint: return InLevel(update, context.LoadedLevel, /*markDaily=*/true);
    case Family::Incentive: return InLevel(update, context.LoadedLevel, /*markDaily=*/false);
    // Not tied to a level being played: the highest main level gives the index, which is 0 until
    // the profile has supplied one.
    case Family::Piggy:
      return {Placed(update, LevelKindEnum::Main, static_cast<int>(context.HighestMainLevel))};
    // No level is taken from the context, so the index is a fixed -1 and the event has no object
    // id.
    case Family::DailyPuzzlePlay: return {Placed(update, LevelKindEnum::DailyPuzzle, -1)};
    case Family::BonusWord: return BonusWords(update, context.LoadedLevel);
    case Family::Reward:
      // The balance already includes the video's part, which is taken off to get the balance after
      // the prize alone.
      return PrizeAndBonus(update, ToPropertyValue(update.Reason),
                           update.AccountBalance - update.VideoBonusAmount);
    case Family::None: break;
  }
  return {};
}

}  // namespace lorvane::native
