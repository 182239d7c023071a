/*
 * Schedules the forgetting of a display's data and words the complaints when there is none; the
 * typed half calls in here.
 */
#include "navigation/popups/popup_flow_entity_data_delegate.h"

#include "engine/core/log.h"

namespace lorvane::navigation {

void PopupFlowEntityDataDelegateBase::AfterDisplay(PopupFlowToken token, Action forget) {
  // Data is dropped a frame after the end, so that everyone who hears of the end in that frame can
  // still read it, in whatever order they are told.
  entity_.GetClosedStream(token).DelayFrame(1).Subscribe([forget] { forget(); }).AddTo(forgetting_);
}

void PopupFlowEntityDataDelegateBase::ReportMissing(PopupFlowToken token, std::string_view context) const {
  log::Error("{} - No data for token {} for popup {}", context, token.ToString(), NameOf(entity_.Id()));
}

void PopupFlowEntityDataDelegateBase::ThrowMissing(PopupFlowToken token) const {
  throw std::logic_error(
      fmt::format("Configure - No data for token {} for popup {}", token.ToString(), NameOf(entity_.Id())));
}

void PopupFlowEntityDataDelegateBase::ReportMissingForUpdate(PopupFlowToken token) const {
  log::Error("No data to update for token {} for popup {}", token.ToString(), NameOf(entity_.Id()));
}

}  // namespace lorvane::navigation
