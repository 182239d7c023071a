/*
 * Builds the popup that sells the removal of ads, and connects its button to the catalogue's
 * StopAds product through Sell.
 */
#include "economy/offers/stop_ads_popup.h"

#include "economy/catalogue/shop_configuration.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::economy {
namespace {

constexpr float PictureSize = 300;

StopAdsPopupFlowExposer BuildStopAdsPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Shop/NoAds"));
  const auto body = popup.Body();
  body.Picture("items/no_ads", PictureSize).Glow();
  body.Paragraph(Text("Shop/StopAds/Message"));
  body.Caption(Text("Shop/StopAds/Videos"));
  const auto buy = body.Button("buy", presentation::Tone::Confirm).Large();
  // The order must match the exposer's fields. The purchase and close buttons share a type, so
  // swapping them would still compile.
  return {{popup}, buy, buy.Caption(), popup.CloseButton()};
}

}  // namespace

// The token is not needed, as there is only one product to show.
void StopAdsPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken, ExposerType& exposer) {
  Sell(exposer, catalogue_->StopAds);
}

void StopAdsPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<StopAdsPopupFlowEntity>(container, BuildStopAdsPopup);
}

}  // namespace lorvane::economy
