/*
 * Builds the layouts of four popups and binds each of them to its flow entity in the container. A
 * builder fills a popup frame and returns an exposer that pairs the frame with the one button that
 * closes it. The category popup also clears a profile flag as it closes, and the duplicates popup
 * takes its price from the configuration when it is built.
 */
#include "collections/cards/popups/information_popups.h"

#include "collections/cards/record/collectibles_configuration.h"
#include "data/profile/user_data.h"
#include "engine/ui/particle_system.h"
#include "hud/common_injectables.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::collections {
namespace {

using namespace presentation;
using Exposer = navigation::CloseButtonPopupFlowExposer;

constexpr float RuleHeight = 168;
constexpr float RulePictureSide = 120;
constexpr float HeroSide = 280;
constexpr float TradeSide = 200;

// The button is added to the body at the moment of this call, so the builders call it last, after
// the rest of the body is in place.
Exposer WithOkButton(const PopupFrame& popup) {
  return {{popup}, popup.Body().Button("ok", Tone::Confirm, Text("Common/GotIt"))};
}

void AddRule(const Box& body, std::string_view picture, const Wording& rule) {
  const Box row = body.ListRow(rule.Name).Height(RuleHeight);
  row.Picture(picture, RulePictureSide);
  // One step less than the row's own height of 168 leaves the text a margin inside the row.
  row.Paragraph(rule).Grow().Height(RuleHeight - look::Step);
}

Exposer BuildHelpPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Common/Help")).Wide();
  const Box body = popup.Body().Gap(look::Gap);
  AddRule(body, "items/leaf", Text("Collection/Help/Leaves"));
  AddRule(body, "collection/card_pack", Text("Collection/Help/Packs"));
  AddRule(body, "collection/stamp_complete", Text("Collection/Help/Copies"));
  AddRule(body, "coins/pile", Text("Collection/Help/Categories"));
  AddRule(body, "collection/stamp_duplicate", Text("Collection/Help/Duplicates"));
  return WithOkButton(popup);
}

Exposer BuildCategoryRevealedPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Collection/Revealed/Title"));
  popup.Body().Picture("home/collection", HeroSide).Glow();
  popup.Body().Paragraph(Text("Collection/Revealed/Body"));
  popup.Screen().Confetti();
  return WithOkButton(popup);
}

Exposer BuildDuplicateTutorialPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Collection/Duplicates/Title"));
  popup.Body().Picture("collection/stamp_duplicate", TradeSide).Glow();
  popup.Body().Paragraph(Text("Collection/Duplicates/Tutorial"));
  // WithOkButton does not fit here, because this button reads Continue and not GotIt.
  return {{popup}, popup.Body().Button("continue", Tone::Confirm, Text("Common/Continue"))};
}

Exposer BuildDuplicateExplanationPopup(Kit& kit, int price) {
  const PopupFrame popup = kit.Popup(Text("Collection/Duplicates/Title"));
  const Box trade = popup.Body().Panel().Row("trade");
  // A price of 5 reads "5×" in front of the duplicate stamp.
  trade.Amount("price").Showing(fmt::format("{}×", price));
  trade.Picture("collection/stamp_duplicate");
  trade.Icon("icons/next");
  trade.Picture("home/collection", TradeSide);
  popup.Body().Paragraph(Text("Collection/Duplicates/Explanation"));
  return WithOkButton(popup);
}

}  // namespace

// The flag is cleared on closing, not on opening, so the request for this popup stands until the
// player has been through it.
void CollectionCategoryRevealedPopupFlowEntity::OnBeforeClose(navigation::PopupFlowToken, Exposer&) {
  common_->UserData->SetIsCollectionCategoriesRevealedOrUnlockedPopupRequired(false);
}

void CollectionInformationPopupsInstaller(Container& container) {
  using navigation::BindPopupFlowEntity;
  BindPopupFlowEntity<CollectionHelpPopupFlowEntity>(container, BuildHelpPopup);
  BindPopupFlowEntity<CollectionCategoryRevealedPopupFlowEntity>(container, BuildCategoryRevealedPopup);
  BindPopupFlowEntity<CollectionDuplicateTutorialPopupFlowEntity>(container, BuildDuplicateTutorialPopup);
  // The other builders need only the kit. This one keeps a reference to the container, which must
  // therefore outlive the binding, and resolves the configuration when the popup is built, not
  // when it is installed.
  BindPopupFlowEntity<CollectionDuplicateExplanationPopupFlowEntity>(container, [&container](Kit& kit) {
    const int price = container.Resolve<CollectionGeneralConfiguration>().DuplicatesAmountForReward;
    return BuildDuplicateExplanationPopup(kit, price);
  });
}

}  // namespace lorvane::collections
