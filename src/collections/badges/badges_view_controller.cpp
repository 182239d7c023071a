/*
 * Builds the badges screen and fills it with the player's progress. BuildBadgesView makes the
 * frame, the total and the list, then installs a controller on the view's root and binds the
 * exposer for it. That controller reads the total for the current language, shows it and hands the
 * list one model for each rank. Each row then works out from its model which of its badges are
 * unlocked.
 */
#include "collections/badges/badges_view_controller.h"

#include "data/profile/user_data.h"
#include "data/words/corpus.h"
#include "engine/text/localized_label.h"
#include "foundation/binding.h"
#include "hud/common_injectables.h"
#include "presentation/kit/kit.h"

namespace lorvane::collections {
namespace {

using namespace presentation;

constexpr int BadgesInRow = 3;
constexpr float BadgeSize = 168;
constexpr float BadgeGap = 80;
constexpr float RowHeight = 308;
constexpr float TotalIconSize = 120;

// Badges are added in order of position, and Configure relies on that order. Their object names
// count from 1, while positions count from 0.
BadgeRankRow BuildRankRow(Kit& kit) {
  const Box panel =
      kit.Column().On(Surface::Sand).Height(RowHeight).Gap(0).Padding(look::Step).Align(anchor::Top);
  BadgeRankRow row{panel, panel.Heading("name"), {}};
  const Box badges = panel.Row("badges").Gap(BadgeGap);
  for (int number = 1; number <= BadgesInRow; ++number) {
    const Box badge = badges.Stack(fmt::format("badge_{}", number));
    row.items.emplace_back(badge.Object().Add<BonusWordsPopupBadgeBehaviour>(badge, BadgeSize));
  }
  return row;
}

}  // namespace

void BadgeRankRow::Configure(const BadgeSettings& settings, const BadgeRankModel& rank) const {
  RootRectTransform->SetName(fmt::format("rank_{}", rank.RankIndex + 1));
  ShowText(*BadgeRankText,
           settings.BadgeRanks.at(static_cast<std::size_t>(rank.RankIndex)).BadgeRankNameLocalizedString);
  // Position rises in step with the items. A total equal to the milestone is enough: for a
  // milestone of 50, 50 words unlock the badge and 49 do not.
  Badge badge{rank.RankIndex, 0};
  for (const auto& item : items) {
    item->Configure(settings, badge, rank.TotalBonusWords >= settings.MilestoneOf(badge));
    ++badge.Position;
  }
}

BadgesViewExposer BuildBadgesView(Kit& kit) {
  const ViewFrame view = kit.View();
  const Box card = view.Card(Text("Home/Badges"));
  const Box total = card.Row("total");
  total.Picture("items/bonus_words", TotalIconSize);
  const auto count = total.Amount("count");
  total.Line(Text("BonusWords/Title"));
  const BadgesViewExposer exposer{
      {view}, count, card.List<BadgesListAdapter>("list", kit.Template("rank", BuildRankRow))};
  // The exposer is captured by value, since the local one is gone once this function has returned.
  kit.Root().SetInstaller([exposer](Container& container) {
    container.BindValue(exposer);
    BindController<BadgesViewController>(container);
  });
  return exposer;
}

void BadgesViewController::InitializeController() {
  // Without a corpus the count shown is that of English.
  const data::Language language = common_->Corpus ? common_->Corpus->Language() : data::Language::En;
  const int count = common_->UserData->GetBonusWordsTotalCount(language);
  exposer_->BonusWordsCountText->SetText(std::to_string(count));
  CreateBadges(count);
}

void BadgesViewController::CreateBadges(int foundWordsCount) {
  std::vector<BadgeRankModel> ranks;
  // LastRank is an index, so it is included: a last rank of 4 gives five rows.
  for (int rank = 0; rank <= badgeSettings_->LastRank(); ++rank) ranks.push_back({rank, foundWordsCount});
  // Set before the list is populated, so that rows have their filler. It refers to the settings
  // without copying them, so they must outlive its use.
  exposer_->ListAdapter->FillRow = [&settings = *badgeSettings_](
                                       BadgeRankRow& row, const BadgeRankModel& rank,
                                       const CancellationToken&) { row.Configure(settings, rank); };
  exposer_->ListAdapter->RepopulateList(std::move(ranks));
}

}  // namespace lorvane::collections
