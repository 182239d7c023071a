/*
 * Translates enumerators, grades and profile values into the fixed words that analytics expects.
 * Most functions are a switch or a table lookup without state, and a value that finds no word ends
 * in NoWordFor, which throws. The currency events are built from these words, with GetLevelIndex
 * and SuffixWithLevelKind adding what depends on the level. HighestLevels differs in kind: it
 * combines two observable values of the profile into one stream.
 */
#include "native/analytics/analytics_helper.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "data/dates/chrono.h"
#include "data/level/level_data.h"
#include "data/profile/user_data.h"

namespace lorvane::native {
namespace {

using contracts::CurrencyType;
using contracts::UpdateReason;
using contracts::WordGameEventType;
using data::LevelKindEnum;

// The place in the list is the grade: 0 gives "kindergarten" and 12 gives "professor_emeritus". A
// name put in the middle would shift all grades after it.
constexpr std::array ValueGradeNames{
    "kindergarten",
    "elementary_school_student",
    "junior_high_school_student",
    "high_school_graduate",
    "college_freshman",
    "college_sophomore",
    "college_senior",
    "graduate",
    "master",
    "phd",
    "postgraduate",
    "professor",
    "professor_emeritus",
};

// Being noreturn, it can end a function that must return a word. The cast lets any enum be printed
// as its number.
template <class Value>
[[noreturn]] void NoWordFor(std::string_view argument, Value value) {
  throw std::out_of_range(
      fmt::format("Analytics has no word for {} {}", argument, static_cast<std::int64_t>(value)));
}

}  // namespace

// The date comes from the saved data of the puzzle, while other kinds use their overall index.
int GetLevelIndex(const data::LevelData& level) {
  if (level.LevelKind() != LevelKindEnum::DailyPuzzle) return level.OverallIndex();
  return data::Chrono::ToDaysFormattedInInt(level.SavedData().PuzzleDate);
}

LevelContext ContextOf(const data::LevelData& level) {
  return {level.Id(), GetLevelIndex(level), ToPropertyValue(level.LevelKind())};
}

// With no default, a compiler can point out a new kind that has no case here; a value outside the
// enum still reaches the throw.
std::string_view ToPropertyValue(LevelKindEnum levelKind) {
  switch (levelKind) {
    case LevelKindEnum::Main: return "normal";
    case LevelKindEnum::DailyPuzzle: return "daily_puzzle";
    case LevelKindEnum::ExpertMode: return "expert";
  }
  NoWordFor("levelKind", levelKind);
}

// Only the daily puzzle changes the text: "Hint" becomes "Hint_Daily", while main and expert
// levels both leave "Hint".
std::string SuffixWithLevelKind(std::string_view text, LevelKindEnum levelKind) {
  switch (levelKind) {
    case LevelKindEnum::Main:
    case LevelKindEnum::ExpertMode: return std::string(text);
    case LevelKindEnum::DailyPuzzle: return std::string(text) + "_Daily";
  }
  NoWordFor("levelKind", levelKind);
}

// Several reasons may share one word, as a hint's purchase and its use do, so a word can't be
// turned back into its reason.
std::string_view ToPropertyValue(UpdateReason reason) {
  switch (reason) {
    using enum UpdateReason;
    case WelcomePack:
    case CollectibleWelcomePack: return "WelcomePack";
    case IncentiveCell: return "CollectIncentive";
    case CollectiblePurchaseInClovers:
    case CollectiblePurchaseInCoins: return "PurchaseCollectible";
    case CollectibleUnlockRandom: return "Event";
    case Connected: return "Login";
    case CoffeeBreak: return "CoffeeBreak";
    case BasicHintPurchase:
    case BasicHintUsed: return "Hint";
    case LetterHintPurchase:
    case LetterHintUsed: return "LetterHint";
    case RackHintPurchase:
    case RackHintUsed: return "RackHint";
    case ChapterFinished:
    case WorldFinished: return "Next";
    case BountyWord: return "Bounty";
    case WateringCanBounty: return "WateringCanBounty";
    case DailyBonus: return "DailyBonus";
    case WelcomeBack: return "WelcomeBack";
    case UpdateReward: return "UpdateReward";
    case RewardedVideo: return "RewardedVideo";
    case VideoEndPack: return "VideoEndPack";
    case CollectibleResale: return "SellCollectible";
    case CollectibleReward: return "CategoryCollectibleCompleted";
    case RackHintRefund: return "RackHintRefund";
    case WateringCanHintUsed: return "WateringCanHint";
    case OfferWall: return "OfferWall";
    case Survey: return "Survey";
    case ReplayDailyPuzzle: return "DailyPuzzleReplay";
    case RetryDailyPuzzle: return "DailyPuzzleRetry";
    case DailyPuzzleChestOpening: return "DailyPuzzleChestOpening";
    case DailyBonusCollectible: return "DailyBonusCollectible";
    case PurchasePiggyBank: return "PiggyBankPurchase";
    case CollectibleUseDuplicates: return "Duplicate";
    case CollectibleCoinCompensation: return "CollectibleCoinCompensation";
    case CollectibleFromGameboard: return "FromGameboard";
    case LeaderboardReward: return "Leaderboard";
    case AvatarSpecialChest: return "AvatarSpecialChest";
    case AvatarTrophyChest: return "AvatarTrophyChest";
    case LeagueReward: return "Team";
    case AdminMessage: return "AdminMessage";
    // BonusWord and EarnFromPurchase are among those that end here. Their events use literal texts
    // in currency_events.cpp, so they must not be sent through this function.
    default: NoWordFor("reason", reason);
  }
}

std::string_view ToPropertyValue(WordGameEventType type) {
  switch (type) {
    case WordGameEventType::None: return "None";
    case WordGameEventType::Collection: return "collection";
    case WordGameEventType::Leaderboard: return "avatar";
  }
  NoWordFor("type", type);
}

std::string_view ToPropertyValue(CurrencyType type) {
  switch (type) {
    case CurrencyType::Coins: return "Coins";
    case CurrencyType::BasicHint: return "RandomHint";
    case CurrencyType::LetterHint: return "LetterHint";
    case CurrencyType::RackHint: return "RackHint";
    case CurrencyType::Event: return "Event";
    case CurrencyType::EventAlt: return "Duplicate";
    case CurrencyType::WateringCan: return "WateringCanHint";
    default: NoWordFor("type", type);
  }
}

// A collection has both currencies, a leaderboard only Event, so EventAlt with a leaderboard
// throws and names the type. The currency is checked first: Coins throws whatever the type is.
std::string_view ToPropertyValue(CurrencyType currency, WordGameEventType type) {
  if (currency != CurrencyType::Event && currency != CurrencyType::EventAlt) NoWordFor("currency", currency);
  if (type == WordGameEventType::Collection) return currency == CurrencyType::Event ? "Leaf" : "Duplicate";
  if (type == WordGameEventType::Leaderboard && currency == CurrencyType::Event) return "Diamond";
  NoWordFor("type", type);
}

// A repeated word is reported just like its first play, both for valid and for bonus words.
std::string_view MoveStatusOf(data::ValidationStatus status) {
  switch (status) {
    using enum data::ValidationStatus;
    case Valid:
    case DuplicateValid:
    case Last: return "ValidPlay";
    case Bonus:
    case DuplicateBonus: return "BonusWord";
    case Invalid: return "WrongWord";
  }
  NoWordFor("status", status);
}

std::string_view GradeNameOf(std::int64_t grade) {
  // std::ssize is signed, so the comparison with a signed grade holds for negative values too. The
  // check must come before the indexing, which has none of its own.
  if (grade < 0 || grade >= std::ssize(ValueGradeNames)) NoWordFor("grade", grade);
  return ValueGradeNames[grade];
}

bool IsUserAction(UpdateReason reason) {
  using enum UpdateReason;
  // The test relies on Loading being the first enumerator and AdminMessage the last. A reason
  // added outside that range would throw here.
  if (reason < Loading || reason > AdminMessage) NoWordFor("reason", reason);
  return reason != Loading && reason != WelcomePack && reason != Debug && reason != ServerSync &&
         reason != AdminMessage;
}

// Names are tried before numbers, so "Gift" and "2" both give Gift, and "3" gives Permanent. The
// order of Sources therefore has a meaning and must not change.
StopPubType StopPubTypeOf(std::string_view mode) {
  // The profile may hold a source's name or its number, which is its place here.
  constexpr std::array<std::pair<std::string_view, StopPubType>, 4> Sources{{
      {"None", StopPubType::None},
      {"Buy", StopPubType::Buy},
      {"Gift", StopPubType::Gift},
      {"AdminMessage", StopPubType::Permanent},
  }};
  for (const auto& [name, type] : Sources) {
    if (name == mode) return type;
  }
  int number = 0;
  const auto [end, error] = std::from_chars(mode.begin(), mode.end(), number);
  // Text that is not wholly a number counts as no source: an empty string, "2x" and a number too
  // large for int all give None. A proper number outside the list, such as "7" or "-1", throws
  // below instead.
  if (error != std::errc{} || end != mode.end()) return StopPubType::None;
  if (number < 0 || number >= std::ssize(Sources)) NoWordFor("source", number);
  return Sources[number].second;
}

// The two series are interleaved, not compared: with main at 12 and expert at 0 only 12 comes at
// first, and when expert rises to 1 the stream gives 1.
Observable<std::int64_t> HighestLevels(const data::UserData& user) {
  return user.HighestUnlockedMainLevel.Merge(
      user.HighestUnlockedExpertLevel.Where([](std::int64_t level) { return level > 0; }));
}

}  // namespace lorvane::native
