// What the popups that sell something have in common.
#pragma once

#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_streams.h"
#include "engine/ui/label.h"
#include "navigation/popups/popup_flow_entity.h"

namespace lorvane::economy {

enum class OfferExit { Back, Credited, CloseButton };

// Closes on its `CloseButton`, on the back key, or when any product is credited.
template <class Exposer>
class OfferPopupFlowEntity : public navigation::PopupFlowEntity<Exposer> {
 protected:
  // For an exposer with one `PurchaseButton` and its `PriceText`.
  void Sell(const Exposer& exposer, const ProductBase& product) {
    exposer.PriceText->SetText(product.Price);
    Shop->PurchaseOnTap(
            exposer.PurchaseButton->OnClickAsObservable().Select([product = &product] { return product; }))
        .AddTo(exposer.InstanceDisposable());
  }

  virtual bool ClicksOn(OfferExit exit) const { return exit == OfferExit::CloseButton; }
  virtual void OnClosed(OfferExit) {}

  Inject<ShopController> Shop{*this};

 private:
  Task<> LivingLoop(Ref<Exposer> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) final {
    const auto exit = static_cast<OfferExit>(co_await WhenAny(
        this->BackRequests(token).FirstAsync(cancellation), credited_->FirstAsync(cancellation),
        exposer->CloseButton->OnClickAsObservable().FirstAsync(cancellation)));
    if (ClicksOn(exit)) this->PlayClick();
    co_await this->Close(token);
    OnClosed(exit);
  }

  Inject<ICloseProductPopupStream> credited_{*this};
};

}  // namespace lorvane::economy
