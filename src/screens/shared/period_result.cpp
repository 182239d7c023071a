/*
 * Lays out the result of a period and fills it in. AddPeriodResult builds the medals, the standing
 * and both the winning and the losing content, and keeps references to the parts that change.
 * SetResult then only writes texts and switches objects on or off, so it can be called again with
 * another result.
 */
#include "screens/shared/period_result.h"

#include <algorithm>

#include <fmt/format.h>

#include "contracts/session/debug_settings.h"
#include "engine/ui/label.h"
#include "foundation/utilities/formatting.h"
#include "foundation/utilities/localization_access.h"

namespace lorvane::screens {
namespace {

using namespace presentation;

// Three medals for the top ranks and a fourth shared by the others.
constexpr int MedalCount = 4;
constexpr float MedalSize = 280;
constexpr float PrizeSize = 140;

LabelPiece AddPrize(const Box& prizes, const char* name, std::string_view picture) {
  const Box prize = prizes.Panel(name).Gap(0);
  prize.Picture(picture, PrizeSize);
  return {prize.Object(), prize.Title("amount")};
}

// A negative override means none. Zero is a real override, and it hides the prize.
int Shown(int amount, int override) { return override >= 0 ? override : amount; }

}  // namespace

void PeriodResultExposer::SetResult(const contracts::LeaderboardResultInfo& result,
                                    const Localization& localization,
                                    const contracts::DebugSettings& debug) const {
  int rank = 0;
  // The rank is capped at the last medal, so rank 2 lights the second and rank 57 the fourth. A
  // rank of 0 lights none.
  for (const Ref<SceneObject>& one : Medals) one->SetActive(++rank == std::min(result.Rank, MedalCount));
  playerPosition->SetText(GetRankPosition(localization, result.Rank));
  LeaderboardPositionLabel->SetText(FormatScore(result.Rank));
  playersCount->SetText(std::to_string(result.NbUserInGroup));

  // The overrides change only what is displayed here; the result itself is const and keeps its
  // amounts.
  const int coins = Shown(result.Reward.CoinsCurrency, debug.CoinsRewardDisplayOverride);
  const int trophies = Shown(result.Reward.EventCurrency, debug.TrophiesRewardDisplayOverride);
  coinAmount->SetText("+" + FormatCurrency(coins));
  trophyAmount->SetText("+" + FormatCurrency(trophies));
  coinsRect->SetActive(coins > 0);
  trophiesRect->SetActive(trophies > 0);
  winContent->SetActive(coins > 0 || trophies > 0);
  // The exact opposite of the condition for winContent, so one of the two is always shown and
  // never both.
  loseContent->SetActive(coins <= 0 && trophies <= 0);
}

PeriodResultExposer AddPeriodResult(const Box& body, std::string_view entrantsIcon,
                                    std::string_view trophyPicture) {
  const Box medal = body.Stack("medal");
  PeriodResultExposer result{.medal = medal};
  // Pushed in order of rank, because SetResult finds a medal by its position in the list.
  for (int rank = 1; rank <= MedalCount; ++rank) {
    result.Medals.push_back(medal.Picture(fmt::format("medals/medal_{}", rank), MedalSize).Glow());
  }

  const Box place = body.Row("place");
  result.playerPosition = place.Amount("ordinal");
  const Box standing = place.Pill(Surface::Sand, "standing");
  result.LeaderboardPositionLabel = standing.Line("rank");
  standing.Line("of").Showing("/");
  result.playersCount = standing.Line("entrants");
  standing.Icon(entrantsIcon, look::BodySize);

  const Box win = body.Column("win").FillWidth();
  result.winContent = win;
  win.Paragraph(Text("Result/Win"));
  const Box prizes = win.Row("prizes").FillWidth();
  // A LabelPiece stands for both the prize's panel and its amount, so each one fills a rect and a
  // label below.
  const LabelPiece coins = AddPrize(prizes, "coins_prize", "coins/pile");
  const LabelPiece trophies = AddPrize(prizes, "trophies_prize", trophyPicture);
  result.coinsRect = coins;
  result.coinAmount = coins;
  result.trophiesRect = trophies;
  result.trophyAmount = trophies;
  result.loseContent = body.Paragraph(Text("Result/Lose")).Hidden();
  return result;
}

}  // namespace lorvane::screens
