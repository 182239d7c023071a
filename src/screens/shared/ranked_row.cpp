/*
 * Builds a row of a ranking and fills it, either from a model or from another row. BuildRankedRow
 * creates the parts once and returns references to them; Show and CopyFrom then rewrite their
 * contents, and both finish the colours through SetOwn. The profile picture takes a separate path:
 * Show leaves it alone, and the loader on the image's object sets it.
 */
#include "screens/shared/ranked_row.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/utilities/formatting.h"
#include "presentation/kit/kit.h"
#include "presentation/kit/plate.h"
#include "screens/shared/avatar_loader_delegate.h"
#include "screens/shared/icon_for_rank_delegate.h"

namespace lorvane::screens {
namespace {

using namespace presentation;

constexpr float RankSize = 88;
constexpr float SmallIconSize = 40;

Ref<Label> AddReward(const Box& rewards, const char* name, std::string_view picture) {
  const Box reward = rewards.Row(name).Gap(look::Step / 2);
  reward.Picture(picture, SmallIconSize);
  return reward.Line("value").Sized(look::CaptionSize);
}

}  // namespace

void LeaderboardListItemExposer::Show(const RankedItemModel& model, bool isActualUser,
                                      const IconForRankDelegate& icons) const {
  const Sprite icon = icons.GetIconForRank(model.Rank);
  topIconImage->SetSprite(icon);
  // The number gives way to the icon. With three medals, rank 2 shows its medal and disables the
  // text, while rank 4 gets an empty sprite and keeps its number. Both are set on each call, so a
  // reused row carries nothing over.
  rankText->SetText(FormatPosition(model.Rank)).SetEnabled(!icon);
  displayNameText->SetText(model.DisplayName);
  scoreText->SetText(FormatScore(model.Score));
  rewardsCoinsText->SetText(FormatCurrency(model.CoinsReward));
  rewardsEventText->SetText(FormatCurrency(model.EventReward));
  SetOwn(isActualUser);
}

void LeaderboardListItemExposer::CopyFrom(const LeaderboardListItemExposer& playerItem,
                                          bool isActualUser) const {
  using Row = LeaderboardListItemExposer;
  // The enabled state is copied with the text, since a rank that has a medal keeps its number
  // disabled.
  for (const auto text : {&Row::rankText, &Row::displayNameText, &Row::scoreText, &Row::rewardsCoinsText,
                          &Row::rewardsEventText}) {
    (this->*text)->SetText((playerItem.*text)->Text()).SetEnabled((playerItem.*text)->IsEnabled());
  }
  topIconImage->SetSprite(playerItem.topIconImage->GetSprite());
  // Takes the sprite as it is now and starts no load, so a picture still loading in the other row
  // stays blank here.
  profilePictureImage->SetSprite(playerItem.profilePictureImage->GetSprite());
  // The highlight follows this call's argument, not the look of the row copied from.
  SetOwn(isActualUser);

  const SceneObject& original = *playerItem.RootRectTransform;
  RootRectTransform->SetPivot(original.Pivot())
      .SetSize(original.Size())
      .SetWorldPosition(original.WorldPosition())
      .SetActive(true);
}

void LeaderboardListItemExposer::SetOwn(bool isActualUser) const {
  const Surface surface = isActualUser ? Surface::Highlight : Surface::Sand;
  background->Recolor(surface);
  // Reaches every label under the root, so a label added to the row later takes the ink that suits
  // the surface without being listed here.
  for (const Ref<Label>& label : RootRectTransform->GetAllInChildren<Label>())
    label->SetColor(PlateStyle::Of(surface).Ink);
  EditNameIcon->SetActive(isActualUser);
}

LeaderboardListItemExposer BuildRankedRow(Kit& kit, std::string_view scorePicture,
                                          std::string_view eventRewardPicture) {
  const Box row = kit.ListRow();
  LeaderboardListItemExposer item{
      .RootRectTransform = row, .button = row.Tappable(), .background = row.Backing()};

  // A stack, so that the medal and the number share one place; Show decides which of them is seen.
  const Box rank = row.Stack("place").Size(RankSize);
  item.rankText = rank.Line("rank").Aligned(anchor::Center);
  item.topIconImage = rank.Slot("medal", RankSize);
  item.profilePictureImage = row.Portrait("avatar");
  // The loader sits on the image's own object because SetProfilePicture looks the image up there.
  item.avatarLoaderDelegate =
      item.profilePictureImage->Object().Add<AvatarLoaderDelegate>(item.profilePictureImage);

  const Box words = row.Column("words").Gap(look::Step / 2).Align(anchor::Left).Grow();
  const Box heading = words.Row("heading").Gap(look::Step);
  item.displayNameText = heading.Line("name").Verbatim();
  // Hidden until SetOwn finds that the row is the player's own.
  item.EditNameIcon = heading.Icon("icons/edit", SmallIconSize).Tinted(look::White).Hidden();
  const Box rewards = words.Row("rewards");
  item.rewards = rewards;
  item.rewardsCoinsText = AddReward(rewards, "coins_reward", "coins/coin");
  item.rewardsEventText = AddReward(rewards, "event_reward", eventRewardPicture);

  item.scoreText = row.Quantity("score", scorePicture);
  return item;
}

}  // namespace lorvane::screens
