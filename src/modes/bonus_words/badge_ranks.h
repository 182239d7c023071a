// The badges of one rank at a time, on a bar that runs through them.
#pragma once

#include <vector>

#include "collections/badges/bonus_words_popup_badge_behaviour.h"
#include "presentation/controls/progress_bar_with_hidden_ranges_behaviour.h"

namespace lorvane::modes {

class BadgeRanks {
 public:
  explicit BadgeRanks(const presentation::Box& parent);

  // Opens on the rank of the next badge, or on the last one. The settings must outlive it.
  void Configure(const collections::BadgeSettings& settings, int foundWordsCount);
  void ChangeBadgesRank(int increment);

  const Ref<Button>& PreviousButton() const { return previous_; }
  const Ref<Button>& NextButton() const { return next_; }

 private:
  void AddBadges();
  void ConfigureBadgeView() const;
  void FillBar() const;
  int CurrentRank() const { return nextBadge_ ? nextBadge_->Rank : settings_->LastRank(); }

  presentation::Box panel_;
  presentation::Box heading_;
  presentation::GaugePiece gauge_;
  // Points at the tip of the bar, in the player's own rank.
  presentation::Box foundWordsBubble_;
  Ref<Label> rankName_;
  Ref<Button> previous_;
  Ref<Button> next_;
  Ref<presentation::ProgressBarWithHiddenRangesBehaviour> bar_;
  std::vector<Ref<collections::BonusWordsPopupBadgeBehaviour>> badges_;

  const collections::BadgeSettings* settings_ = nullptr;
  int foundWordsCount_ = 0;
  std::optional<collections::Badge> nextBadge_;
  int seenRank_ = 0;
};

}  // namespace lorvane::modes
