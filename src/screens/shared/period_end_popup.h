// The template of the popups that end a tournament or a league period.
#pragma once

#include "navigation/popups/popup_flow_exposer.h"
#include "screens/shared/period_result.h"

namespace lorvane::hud {
class WalletBehaviour;
}

namespace lorvane::screens {

struct PeriodEndPopupExposer : navigation::PopupFlowExposer {
  PeriodResultExposer result;
  Ref<Button> rewardedButton;
  Ref<Button> continueButton;
  Ref<hud::WalletBehaviour> counter;
};

PeriodEndPopupExposer BuildPeriodEndPopup(presentation::Kit& kit, const LocalizedString& title,
                                          std::string_view entrantsIcon, std::string_view trophyPicture);

}  // namespace lorvane::screens
