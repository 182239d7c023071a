/*
 * Builds one badge from three pictures of the same size and a pill for its milestone, then dresses
 * it from the settings. The position picks the plate and the rank picks the emblem.
 */
#include "collections/badges/bonus_words_popup_badge_behaviour.h"

#include "engine/assets/pictures.h"
#include "engine/text/localized_label.h"

namespace lorvane::collections {

using namespace presentation;

// Members are initialised in the order of their declaration in the class, so that order, not this
// list, decides which slot joins the stack first.
BonusWordsPopupBadgeBehaviour::BonusWordsPopupBadgeBehaviour(const Box& stack, float side)
    : BackgroundImage(stack.Slot("plate", side)),
      BadgeImage(stack.Slot("rank", side)),
      BackgroundOffImage(stack.Slot("off", side)),
      milestoneText(stack.Pill(Surface::Highlight, "milestone")
                        .Straddle(anchor::Bottom, {0, -look::Gap})
                        .Line("value")
                        .Sized(look::CaptionSize)) {}

void BonusWordsPopupBadgeBehaviour::Configure(const BadgeSettings& settings, Badge badge,
                                              bool isUnlocked) const {
  ShowText(*milestoneText, Text("Badges/Milestone").Named("MilestoneCount", settings.MilestoneOf(badge)));
  BackgroundImage->SetSprite(
      pictures_->Get(settings.backgroundSprites.at(static_cast<std::size_t>(badge.Position))));
  // Some plates would stick out from under the cover.
  BackgroundImage->Object().SetActive(isUnlocked);
  // The opposite of the plate's state, so exactly one of the two is active.
  BackgroundOffImage->SetSprite(pictures_->Get(settings.spriteOff)).Object().SetActive(!isUnlocked);
  const std::string& rank = settings.BadgeRanks.at(static_cast<std::size_t>(badge.Rank)).BadgeRankSprite;
  // A rank without a sprite name leaves the emblem as it was.
  if (!rank.empty()) BadgeImage->SetSprite(pictures_->Get(rank));
}

}  // namespace lorvane::collections
