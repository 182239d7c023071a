// The look that the popups for quitting and for deleting an account share.
#pragma once

#include "engine/text/localized_string.h"
#include "navigation/popups/kinds/confirm_cancel_popup.h"
#include "presentation/kit/look.h"

namespace lorvane::shell {

navigation::SimpleConfirmCancelPopupFlowExposer BuildQuestion(presentation::Kit& kit,
                                                              const LocalizedString& title,
                                                              const LocalizedString& question,
                                                              const LocalizedString& confirmation,
                                                              presentation::Tone tone);

}  // namespace lorvane::shell
