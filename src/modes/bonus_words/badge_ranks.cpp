/*
 * Shows one rank of badges along a bar, with a pointer at the player's progress. Configure finds
 * the next badge to win, opens on its rank and creates the badge widgets on first use.
 * ChangeBadgesRank moves to a neighbouring rank and refreshes the same widgets, so Configure has
 * to come first. The bar is full for ranks already completed, empty for ranks still ahead, and
 * partly filled in the current one.
 */
#include "modes/bonus_words/badge_ranks.h"

#include <algorithm>

#include "engine/text/localized_label.h"
#include "presentation/graphics/filled_sliced_image.h"

namespace lorvane::modes {
namespace {

using namespace presentation;
using collections::Badge;

constexpr float ArrowDiameter = 92;
constexpr float BarWidth = 840;
constexpr float BadgeSize = 184;
// Around the bar, for the badges with the pointer above and their milestones below.
constexpr Insets BarMargins{.Top = 132, .Bottom = 132};
constexpr float PointerSize = 64;
constexpr Vec2 PointerOffset{0, 104};
// As shares of the bar: where the last badge sits, and what a badge hides on each side.
constexpr float LastBadgeAt = 0.9f;
constexpr float HiddenByBadge = 0.085f;

GaugePiece AddBar(const Box& panel) {
  return panel.Column("bar").Padding(BarMargins).Width(BarWidth).Gauge();
}

}  // namespace

BadgeRanks::BadgeRanks(const Box& parent)
    : panel_(parent.Panel("badges").Gap(0)),
      heading_(panel_.Stack("heading").Height(ArrowDiameter + look::SmallLip).FillWidth()),
      gauge_(AddBar(panel_)),
      foundWordsBubble_(gauge_.AddMarker(0, "here")),
      rankName_(heading_.Heading("rank")),
      previous_(heading_.RoundButton("previous", "icons/back", ArrowDiameter).Pin(anchor::Left)),
      next_(heading_.RoundButton("next", "icons/next", ArrowDiameter).Pin(anchor::Right)) {
  foundWordsBubble_.Picture("effects/arrow", PointerSize);
}

void BadgeRanks::Configure(const collections::BadgeSettings& settings, int foundWordsCount) {
  settings_ = &settings;
  foundWordsCount_ = foundWordsCount;
  nextBadge_ = settings.NextBadge(foundWordsCount);
  // CurrentRank reads nextBadge_ and settings_, so both are set before this.
  seenRank_ = CurrentRank();
  // The widgets and their places on the bar are made once, from the first settings. Later settings
  // need the same number of badges per rank.
  if (badges_.empty()) AddBadges();
  ConfigureBadgeView();
}

void BadgeRanks::ChangeBadgesRank(int increment) {
  // Steps beyond the first or last rank stay where they are.
  seenRank_ = std::clamp(seenRank_ + increment, 0, settings_->LastRank());
  ConfigureBadgeView();
}

void BadgeRanks::AddBadges() {
  // The first range stands for the start of the bar.
  std::vector<HiddenRange> ranges(1);
  for (int number = 1; number <= settings_->BadgesPerRank; ++number) {
    // With five badges to a rank, the third sits at 0.9 * 3 / 5 = 0.54 and hides the bar from
    // 0.455 to 0.625.
    const float at = LastBadgeAt * static_cast<float>(number) / static_cast<float>(settings_->BadgesPerRank);
    const Box marker = gauge_.AddMarker(at, fmt::format("badge_{}", number));
    badges_.emplace_back(marker.Object().Add<collections::BonusWordsPopupBadgeBehaviour>(marker, BadgeSize));
    ranges.push_back({at - HiddenByBadge, at + HiddenByBadge, at});
  }
  bar_ = gauge_.Object().Add<ProgressBarWithHiddenRangesBehaviour>(gauge_, std::move(ranges));
}

void BadgeRanks::ConfigureBadgeView() const {
  Badge badge{seenRank_, 0};
  for (const auto& widget : badges_) {
    // Badges that come before the next one count as won; with no next badge, the whole rank does.
    widget->Configure(*settings_, badge, !nextBadge_ || badge < *nextBadge_);
    ++badge.Position;
  }
  ShowText(*rankName_,
           settings_->BadgeRanks.at(static_cast<std::size_t>(seenRank_)).BadgeRankNameLocalizedString);
  previous_->Object().SetActive(seenRank_ != 0);
  next_->Object().SetActive(seenRank_ != settings_->LastRank());

  // The pointer is placed by the fill amount, so the bar is filled first.
  FillBar();
  foundWordsBubble_.Straddle({gauge_->FillAmount(), anchor::Top.y}, PointerOffset);
  foundWordsBubble_.Object().SetActive(seenRank_ == CurrentRank());
}

void BadgeRanks::FillBar() const {
  // No next badge means that the last one is won, so whichever rank is seen is complete.
  if (!nextBadge_ || seenRank_ < nextBadge_->Rank) return bar_->SetCompletion(1);
  if (seenRank_ > nextBadge_->Rank) return bar_->SetCompletionAtStep(0, 0, true);

  const int start = settings_->StartOf(*nextBadge_);
  // The share runs from the start of this badge to its milestone: with 20 and 30, 24 words give 4
  // / 10 = 0.4. The milestone has to lie above the start.
  const float share = static_cast<float>(foundWordsCount_ - start) /
                      static_cast<float>(settings_->MilestoneOf(*nextBadge_) - start);
  // Exactly at the start, the tip rests on the badge just won. The first badge of a rank has none
  // before it on the bar.
  const bool restsOnBadge = nextBadge_->Position > 0 && foundWordsCount_ == start;
  // Positions count from zero, but range 0 is the start of the bar, so the first badge is step 1.
  bar_->SetCompletionAtStep(share, nextBadge_->Position + 1, restsOnBadge);
}

}  // namespace lorvane::modes
