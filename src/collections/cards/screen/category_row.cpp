/*
 * Builds one row of the collection list and fills it for a category. BuildCategoryRow creates the
 * objects once and keeps references to them in the row; Configure then writes a category's texts,
 * counts and visibility into those same objects, and can run again on the row for another
 * category. The parts that show the category's state are therefore all created up front and only
 * switched on or off later.
 */
#include "collections/cards/screen/category_row.h"

#include "engine/animation/timeline_player.h"
#include "engine/scene/canvas_group.h"
#include "engine/text/localized_label.h"
#include "engine/ui/button.h"
#include "presentation/graphics/filled_sliced_image.h"
#include "presentation/kit/plate.h"

namespace lorvane::collections {
namespace {

using namespace presentation;

constexpr float HeadingHeight = 96;
constexpr float CardWidth = 220;
constexpr float GaugeWidth = 200;
constexpr float LockSide = 40;
constexpr float LockedAlpha = 0.45f;
constexpr float RewardPulse = 1.06f;

void AddLock(const Box& heading, CollectibleCategoryExposer& row) {
  const Box lock = heading.Pill(Surface::Highlight, "lock");
  lock.Icon("icons/lock", LockSide);
  row.lockRoot = lock;
  row.categoryUnlockText = lock.Line("level").Sized(look::CaptionSize);
}

void AddCompletion(const Box& heading, CollectibleCategoryExposer& row) {
  const Box completion = heading.Row("completion").Gap(look::Step);
  const GaugePiece gauge = completion.Gauge().Width(GaugeWidth).Tinted(look::Confirm);
  gauge.Object().Get<Plate>()->Recolor(Surface::White);
  row.categoryCompletionRoot = completion;
  row.categoryCompletionImage = gauge;
  row.categoryCompletionText = completion.Line("owned").Sized(look::CaptionSize);
  completion.Picture("coins/pile", look::IconSize);
}

void AddReward(const Box& heading, CollectibleCategoryExposer& row) {
  const ButtonPiece reward =
      heading.Button("reward", Tone::Confirm, Text("Common/Collect")).Small().WithIcon("coins/coin");
  // The loop is started here, once per built row, and not in Configure, so filling the row again
  // does not start a second one.
  Loop(reward, Timeline().Pulse(reward, RewardPulse, 0.6s).Then(0.6s));
  row.rewardButton = reward;
  // The stamp hangs on the heading and not on the button, so it can show while the button is
  // hidden.
  row.rewardedMark = heading.Picture("collection/stamp_complete", look::IconSize).Named("rewarded");
}

}  // namespace

void CollectibleCategoryExposer::Configure(const CollectibleCategory& category,
                                           const CollectiblesSave::SaveItem& saved) {
  RootRectTransform->SetName(category.CategoryId);
  ShowText(*categoryName, category.Name);
  ShowText(*categoryUnlockText, Text("Collection/UnlockLevel", category.UnlockLevel));

  int owned = 0;
  for (const CollectibleItem& card : category.Items) {
    const int count = saved.ItemsCount[SlotOf(card.Quality)];
    // A locked category still gets its cards filled in; only the counts are held back.
    ItemsExposer[SlotOf(card.Quality)].Configure(card, count, /*withCount=*/saved.IsUnlocked);
    owned += IsOwned(card.Quality, count);
  }
  // A rewarded category shows its stamp, not its gauge.
  if (!saved.IsRewarded) {
    categoryCompletionText->SetText(fmt::format("{}", owned));
    // The cast keeps the fraction: with a RaritiesCount of 4, three owned cards fill 0.75 of the
    // gauge.
    categoryCompletionImage->SetFillAmount(static_cast<float>(owned) / RaritiesCount);
  }

  const bool complete = AreAllComplete(saved.ItemsCount);
  lockRoot->SetActive(!saved.IsUnlocked);
  // The gauge needs an incomplete set, while the button and the stamp need a complete one and
  // differ on IsRewarded, so no two of these three show together. Each is set on every call,
  // because the row may have shown another category before.
  categoryCompletionRoot->SetActive(saved.IsUnlocked && !complete);
  rewardButton->Object().SetActive(complete && !saved.IsRewarded);
  rewardedMark->SetActive(complete && saved.IsRewarded);
  cardsGroup->SetAlpha(saved.IsUnlocked ? 1 : LockedAlpha);
}

CollectibleCategoryExposer BuildCategoryRow(Kit& kit) {
  const Box panel = kit.Column().On(Surface::Sand).Gap(look::Step).FitHeight();
  panel.Padding({.Left = look::Gap, .Top = look::Step, .Right = look::Gap, .Bottom = look::Step / 2});
  CollectibleCategoryExposer row{.RootRectTransform = panel};

  const Box heading = panel.Row("heading").Height(HeadingHeight).FillWidth().Align(anchor::Left);
  row.categoryName = heading.Padding(Insets::Symmetric(look::Step, 0)).Line("title").Grow();
  AddLock(heading, row);
  AddCompletion(heading, row);
  AddReward(heading, row);

  const Box cards = panel.Row("cards").Gap(0);
  row.cardsGroup = cards.Group();
  // Cards are appended in the order of Qualities but read back by SlotOf in Configure, so the two
  // must agree.
  for (const ItemQuality quality : Qualities) {
    row.ItemsExposer.emplace_back(cards, fmt::format("card{}", SlotOf(quality)), CardWidth,
                                  look::CaptionSize);
    // Taken from the card just added, so a card and its button share one index.
    row.selectButtons.push_back(row.ItemsExposer.back().Root.Tappable());
  }
  return row;
}

}  // namespace lorvane::collections
