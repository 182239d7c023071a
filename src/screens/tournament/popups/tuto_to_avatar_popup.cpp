/*
 * Shows a copy of a leaderboard's sticky row on an overlay, with a speech bubble and a pointer
 * beside it. The builder makes a blank row and a guide; when the popup is configured for a view,
 * ConfigureExposer fills the row from that view's list and then moves the guide onto it.
 */
#include "screens/tournament/popups/tuto_to_avatar_popup.h"

#include "navigation/popups/popup_binding.h"

namespace lorvane::screens {
namespace {

using namespace presentation;

constexpr Vec2 RowSize{920, look::RowHeight};
constexpr float BubbleWidth = 760;
// On the portrait.
constexpr Vec2 Fingertip{220, -look::Step};

LeaderboardTutoToAvatarPopupFlowExposer BuildTutoToAvatarPopup(Kit& kit) {
  const PopupFrame popup = kit.Overlay();
  Kit rowKit = kit.For(popup.Screen().Object().AddChild("own_row"));
  const LeaderboardListItemExposer row = BuildLeaderboardRow(rowKit);
  row.RootRectTransform->SetIgnoresLayout().SetSize(RowSize);

  const Box guide = popup.Screen().Stack("guide").Size(RowSize.x, RowSize.y).Pin(anchor::Center);
  const Box bubble =
      guide.Stack("above").Size(0).Straddle(anchor::Top).SpeechBubble(anchor::Bottom).Width(BubbleWidth);
  bubble.Pin(anchor::Bottom, {0, 2 * look::Gap}).Paragraph(Text("Tournament/ToAvatars"));
  guide.TutorialPointer().Object().SetAnchor(anchor::Left).SetPosition(Fingertip);
  return {{{popup}, row.button}, row, guide};
}

}  // namespace

void LeaderboardTutoToAvatarPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken token,
                                                              ExposerType& exposer) {
  const Ref<LeaderboardViewExposer> view = views_.GetConfigureData(token, false);
  // With no view or no sticky row, the row and the guide stay as they were built.
  if (!view || !view->List->StickyExternalExposer()) return;
  // The copy is taken once, so a list that went on scrolling would part from it.
  view->List->StopMovement();
  exposer.ItemExposer.CopyFrom(*view->List->StickyExternalExposer(), true);
  // Must follow CopyFrom, because it reads the centre of the row that was just filled.
  exposer.guide->SetWorldPosition(exposer.ItemExposer.RootRectTransform->WorldCenter());
}

void LeaderboardTutoToAvatarPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<LeaderboardTutoToAvatarPopupFlowEntity>(container, BuildTutoToAvatarPopup);
}

}  // namespace lorvane::screens
