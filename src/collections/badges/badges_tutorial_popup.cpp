/*
 * Lays out the badge tutorial as a titled popup with a row of three sample badges, the middle one
 * larger and glowing, above a paragraph and a single confirm button, which is returned together
 * with the popup.
 */
#include "collections/badges/badges_tutorial_popup.h"

#include "presentation/kit/kit.h"

namespace lorvane::collections {

using namespace presentation;

navigation::CloseButtonPopupFlowExposer BuildBadgesTutorialPopup(Kit& kit) {
  constexpr float SideBadgeSize = 170;
  constexpr float MiddleBadgeSize = 260;

  const auto popup = kit.Popup(Text("Home/Badges"));
  const Box body = popup.Body();
  const Box badges = body.Row("badges");
  badges.Picture("badges/badge_1_1", SideBadgeSize);
  badges.Picture("badges/badge_4_3", MiddleBadgeSize).Glow();
  badges.Picture("badges/badge_2_2", SideBadgeSize);
  body.Paragraph(Text("Badges/Tutorial"));
  return {{popup}, body.Button("ok", Tone::Confirm, Text("Common/GotIt"))};
}

}  // namespace lorvane::collections
