// Presents one special offer.
#pragma once

#include "economy/offers/offer_popup.h"
#include "engine/ui/image.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"

namespace lorvane::economy {

// Declares the special offer popup: the exposer holds the controls that are filled in, and the
// entity supplies the offer. Display queues an offer, and ConfigureExposer fetches it by token
// when the controls are ready; the base class handles the purchase and the closing.
class ShopSettings;

struct SpecialOfferPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<Image> Item1Image, Item2Image;
  Ref<Label> Item1QuantityText, Item2QuantityText;
  Ref<SceneObject> Item2Root, FreePercentMark;
  Ref<Label> FreePercent, PriceText;
  Ref<Button> PurchaseButton, CloseButton;
};

class SpecialOfferPopupFlowEntity final : public OfferPopupFlowEntity<SpecialOfferPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::ShopSpecialOffer,
      .Address = "Shop/SpecialOfferPopup",
      .DuplicationType = navigation::PopupFlowDuplicationType::Additive};

  // Only the address is kept, so the offer must outlive the popup. Those in the catalogue do, but
  // a local copy would not.
  void Display(const SpecialOffer& offer) { offers_.Add(&offer); }

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  bool ClicksOn(OfferExit exit) const override { return exit != OfferExit::CloseButton; }

  Inject<ShopSettings> shopSettings_{*this};
  navigation::PopupFlowEntityDataDelegate<const SpecialOffer*> offers_{*this};
};

void SpecialOfferPopupInstaller(Container& container);

}  // namespace lorvane::economy
