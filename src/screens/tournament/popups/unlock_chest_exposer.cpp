/*
 * Builds the chest popup and fills it with the contents of one chest at a time.
 * BuildUnlockChestPopup creates a fixed set of slots and the opening and closing timelines once;
 * SetChest then swaps the sprites and refills the same slots for each chest. The list sits in a
 * masked shelf whose height the timelines animate, so SetChest has to run before the opening
 * reaches its unfolding step.
 */
#include "screens/tournament/popups/unlock_chest_exposer.h"

#include <fmt/format.h>

#include "backend/wire/enums.h"
#include "engine/animation/timeline_player.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/mask.h"
#include "engine/ui/particle_system.h"
#include "presentation/assets/asset_reference_arc.h"
#include "presentation/decor/mask_interaction_parameters.h"
#include "presentation/decor/min_height_transition.h"
#include "presentation/decor/rotate.h"
#include "presentation/kit/kit.h"
#include "presentation/sound/play_sfx_behaviour.h"
#include "screens/shared/avatar_loader_delegate.h"
#include "screens/tournament/state/leaderboard_rules.h"

namespace lorvane::screens {
namespace {

using namespace presentation;
using collections::AvatarCategory;
using Exposer = LeaderboardUnlockChestPopupFlowExposer;

constexpr float ChestSize = 400;
// FillRow logs what goes beyond these counts instead of showing it: a fifth special avatar finds
// no slot.
constexpr int SpecialSlots = 4;
constexpr int TrophySlots = 1;
constexpr float SpecialSize = 192;
constexpr float TrophySize = 300;
constexpr float SlotGap = 3 * look::Step;

constexpr float RaysReach = 360;
constexpr float RaysSide = 1700;
// From the card's top edge to the chest's middle.
constexpr float RaysCentre = 330;
constexpr float RaysTurn = 8;
constexpr Color RaysColor = look::Gold.WithAlpha(0.55f);
constexpr Seconds UnfoldTime{0.45};
constexpr Seconds FoldTime{0.2};

// Golden rays turning slowly behind the whole card, behind the chest.
void AddRays(const PopupFrame& popup) {
  const Ornament ornament = popup.Decorate(MaskInteraction::Outside, RaysReach);
  // The offset counts from the ornament's top edge, which lies RaysReach above the card. Going
  // down 360 + 330 = 690 therefore puts the middle of the rays 330 below the card's own edge,
  // behind the chest.
  const auto rays = ornament.Art()
                        .Picture("effects/rays", RaysSide)
                        .Named("rays")
                        .Tinted(RaysColor)
                        .Straddle(anchor::Top, {0, -(RaysReach + RaysCentre)});
  rays.Object().Add<Rotate>(RaysTurn);
  ornament.Appear(Timeline().Fade(rays, 0, 1, 0.6s).Scale(rays, 0.6f, 1, 0.8s, Ease::OutBack));
}

// Unfolds to the height of what it holds, or folds away.
Callback<void(SceneObject&)> Unfold(const Box& place, const Box& content, bool open) {
  // The layout element is looked up now, while the timeline is being built, but the content is
  // measured only when the signal fires. SetChest changes which slots are active in between, so a
  // height taken here would be that of the wrong list.
  return [element = Ref<LayoutElement>(place.Object().GetOrAdd<LayoutElement>()),
          content = Ref<SceneObject>(content), open](SceneObject&) {
    if (!element || !content) return;
    const float height = open ? content->Measure(Axis::Vertical).Preferred : 0;
    MinHeightTransition(*element, height, open ? UnfoldTime : FoldTime);
  };
}

// The markers of a slot all hang at this same place on the portrait, so two that are active at
// once would overlap.
Ref<SceneObject> AddMarker(const Box& portrait, Surface surface, const Wording& words) {
  const Box marker = portrait.Pill(surface, words.Name).Straddle(anchor::Bottom);
  marker.Line(words).Sized(look::CaptionSize);
  return marker;
}

// Fields are initialised in the order written, so the portrait comes first in the column and the
// piece count below it. The markers go inside the portrait, over the picture.
LeaderboardUnlockChestAvatarImageExposer AddSlot(const Box& row, float size) {
  const Box slot = row.Column("slot").Gap(SlotGap);
  const Box portrait = slot.Stack("portrait");
  const Ref<Image> picture = portrait.Portrait("avatar", size);
  return {.Root = slot,
          .Picture = picture->Object().Add<AvatarLoaderDelegate>(picture),
          .Pieces = slot.Line("pieces"),
          .IsNew = AddMarker(portrait, Surface::Alert, Text("Tournament/Chest/New")),
          .IsUnlocked = AddMarker(portrait, Surface::Gold, Text("Tournament/Chest/Unlocked")),
          .IsDuplicate = AddMarker(portrait, Surface::Sand, Text("Tournament/Chest/Duplicate"))};
}

// The slots are created once and reused for every chest. FillRow hides those that a chest leaves
// over.
Exposer::Row AddRow(const Box& rewards, const char* name, int slots, float size) {
  const Box box = rewards.Row(name).Gap(SlotGap);
  Exposer::Row row{.Root = box};
  for (int slot = 0; slot < slots; ++slot) row.Images.push_back(AddSlot(box, size));
  return row;
}

// Walks the rewards backwards and takes those of one category. With special rewards A, B, C and
// four slots, the slots show C, B, A and the last one is disabled.
void FillRow(const Exposer::Row& row, AvatarCategory category, const OpenedChest& chest, Assets& assets) {
  auto slot = row.Images.begin();
  for (auto reward = chest.Rewards.rbegin(); reward != chest.Rewards.rend(); ++reward) {
    if (reward->Avatar.Category != category) continue;
    if (slot == row.Images.end()) {
      // The loop goes on after this, so each reward that finds no slot gets its own line in the
      // log.
      log::Error("No room to show the avatar {}", reward->Avatar.Id());
    } else {
      (slot++)->SetReward(*reward, assets);
    }
  }
  // An iterator still at the beginning means that no reward matched, and the whole row is hidden.
  // This has to be tested before the next loop moves the iterator to the end.
  row.Root->SetActive(slot != row.Images.begin());
  for (; slot != row.Images.end(); ++slot) slot->Disable();
}

}  // namespace

void LeaderboardUnlockChestAvatarImageExposer::SetReward(const collections::AvatarReward& reward,
                                                         Assets& assets) const {
  IsNew->SetActive(reward.IsNew());
  IsUnlocked->SetActive(reward.IsUnlocked());
  IsDuplicate->SetActive(reward.WasUnlocked);
  const int needed = reward.Avatar.CountToUnlock();
  // A negative count is shown as a full set: with 5 needed, -1 gives "5/5" while 2 gives "2/5".
  // The label is switched off for avatars that need a single piece.
  Pieces->SetText(fmt::format("{}/{}", reward.Count < 0 ? needed : reward.Count, needed))
      .SetEnabled(needed > 1);
  Picture->SetProfilePicture(std::make_shared<AssetReferenceSpriteARC>(assets, reward.Avatar.Image));
  Root->SetActive(true);
}

// Passes null in place of the picture from an earlier chest before hiding the slot, which a later
// SetReward may use again.
void LeaderboardUnlockChestAvatarImageExposer::Disable() const {
  Picture->SetProfilePicture(nullptr);
  Root->SetActive(false);
}

void Exposer::SetChest(const OpenedChest& chest, Assets& assets) const {
  // The level is an index from zero, and at() throws std::out_of_range for one that has no sprite.
  // DisplayPopup removes such chests beforehand.
  closedChest->SetSprite(closedSprites.at(static_cast<std::size_t>(chest.Level)));
  openChest->SetSprite(openSprites.at(static_cast<std::size_t>(chest.Level)));
  FillRow(Trophies, AvatarCategory::Trophy, chest, assets);
  FillRow(Specials, AvatarCategory::Special, chest, assets);
  // FillRow skips other categories without a word, so this second pass reports the rewards that
  // neither row has taken.
  for (const collections::AvatarReward& reward : chest.Rewards) {
    const AvatarCategory category = reward.Avatar.Category;
    if (category != AvatarCategory::Trophy && category != AvatarCategory::Special)
      log::Error("Cannot show {} avatar category", backend::EnumText(category));
  }
}

Exposer BuildUnlockChestPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Tournament/Chest/Title")).Wide();
  AddRays(popup);
  const Box body = popup.Body().Gap(2 * look::Gap);
  Exposer exposer{{popup}};
  // The files are numbered from 1 and the vectors from 0, so level 0 shows "closed_1" and
  // "open_1". Both vectors must be filled in this order, as SetChest indexes them by level.
  for (int number = 1; number <= ChestCount; ++number) {
    exposer.closedSprites.push_back(kit.SpriteAt(fmt::format("chests/closed_{}", number)));
    exposer.openSprites.push_back(kit.SpriteAt(fmt::format("chests/open_{}", number)));
  }

  const Box chest = body.Stack("chest").Size(ChestSize + look::Gap);
  // Both pictures share one stack, and the timelines below decide which of them is active.
  const PicturePiece closed = chest.Slot("closed", ChestSize);
  const PicturePiece open = chest.Slot("open", ChestSize).Glow();
  const auto burst = chest.SparkleBurst().Hidden();
  exposer.closedChest = closed;
  exposer.openChest = open;

  // The list of avatars unfolds as the chest opens, and pushes the button down.
  const Box shelf = body.Stack("shelf").FillWidth();
  // The shelf starts folded, at height 0. The element has to be added before Unfold is called,
  // since Unfold takes the existing one through GetOrAdd.
  shelf.Object().Add<LayoutElement>().SetMin(Axis::Vertical, 0).SetPreferred(Axis::Vertical, 0);
  // Hides the part of the list that is taller than the shelf while it unfolds.
  shelf.Object().Add<Mask>();
  const Box rewards = shelf.Column("rewards").FillWidth().Pin(anchor::Top);
  exposer.Trophies = AddRow(rewards, "trophies", TrophySlots, TrophySize);
  exposer.Specials = AddRow(rewards, "specials", SpecialSlots, SpecialSize);
  const ButtonPiece collect = body.Button("collect", Tone::Confirm, Text("Common/Collect"));
  exposer.getRewardButton = collect;

  // One player serves both the opening and the closing clip, which NextReward plays in turn.
  auto& player = chest.Object().Add<TimelinePlayer>();
  // Sets the closed and open pictures and the burst explicitly, because for a second chest they
  // are still as the previous opening left them. PopIn also brings back the chest that the closing
  // clip has scaled to 0.
  const Timeline arrival =
      Timeline().Activate(closed).Deactivate(open).Deactivate(burst).PopIn(chest).Then().Wobble(chest, 10,
                                                                                                0.6s);
  const Timeline opening = Timeline()
                               .Deactivate(closed)
                               .Activate(open)
                               .Activate(burst)
                               .Signal(SfxSignal(Sfx::ChestOpening))
                               .Pulse(open, 1.15f, 0.3s);
  // The music waits while the chests open, and comes back as the popup goes.
  exposer.ChestOpenPlayableData = {player, Timeline(arrival)
                                               .Signal(MusicFadeSignal(true))
                                               .Then()
                                               .Add(opening)
                                               .Then()
                                               .Signal(Unfold(shelf, rewards, true))
                                               .Then(UnfoldTime)
                                               .PopIn(collect)};
  // The folding and both shrinking steps take FoldTime, so they end together. The chest is then at
  // scale 0, and SetChest can change its sprites unseen.
  exposer.ChestClosePlayableData = {player, Timeline()
                                                .Signal(Unfold(shelf, rewards, false))
                                                .ScaleTo(chest, 0, FoldTime)
                                                .ScaleTo(collect, 0, FoldTime)};
  // The music returns in the exit motion and not in the closing clip, which also plays between two
  // chests.
  exposer.ViewOutPlayableData = popup.Clip(popup.OutMotion().Signal(MusicFadeSignal(false)));
  return exposer;
}

}  // namespace lorvane::screens
