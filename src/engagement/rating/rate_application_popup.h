// Asks for one to five stars. Any rating ends the asking for good; only five go on to the store's review.
#pragma once

#include <vector>

#include "hud/common_injectables.h"
#include "navigation/popups/kinds/confirm_cancel_popup.h"

namespace lorvane::inline foundation {
// Settings sits in an inline namespace, so the members below can name it without a qualifier, and
// the declaration has to repeat that namespace to mean the same type.
class Settings;
}
namespace lorvane::platform {
class IAppStore;
class IDevice;
}  // namespace lorvane::platform

namespace lorvane::engagement {

class IRateApplicationStream;

struct RateApplicationPopupFlowExposer : navigation::SimpleConfirmCancelPopupFlowExposer {
  // One star of the row: the button that is tapped and the image of its filled state.
  struct Star {
    // The type is written engine::Button because the member takes the name Button inside this
    // struct.
    Ref<engine::Button> Button;
    Ref<SceneObject> FullImage;
  };

  Ref<SceneObject> ConfirmButtonLocked;
  std::vector<Star> Stars;
};

class RateApplicationPopupFlowEntity final
    : public navigation::ConfirmCancelButtonPopupFlowEntity<RateApplicationPopupFlowExposer>,
      public IInitializable {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::RateApplication,
                                              .Address = "Popup/RateApplicationPopup"};

  void Initialize() override;

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  // The returned AfterChoice tells the base class what becomes of the popup once the task is done.
  Task<navigation::AfterChoice> OnConfirm(navigation::PopupFlowToken token,
                                          CancellationToken cancellation) override;
  void ChooseStars(const ExposerType& exposer, std::size_t count);
  void MarkRated();
  // False if the store could not show it.
  Task<bool> RunReview(CancellationToken cancellation);
  void OpenStorePage();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<IRateApplicationStream> rateApplicationStream_{*this};
  Inject<platform::IAppStore> store_{*this};
  Inject<platform::IDevice> device_{*this};
  Inject<Settings> settings_{*this};
  // Kept in the entity because OnConfirm is given a token and no exposer, so it cannot read the
  // count from the stars. Zero lies outside the one to five of a rating.
  std::size_t chosenStars_ = 0;
};

void RateApplicationInstaller(Container& container);

}  // namespace lorvane::engagement
