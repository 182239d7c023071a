// The action of an option that only opens a popup.
#pragma once

#include "engine/core/container.h"
#include "navigation/popups/popup_flow_entity.h"

namespace lorvane::debug {

template <class Popup>
auto Showing(Container& services) {
  return [&services] {
    static_cast<navigation::PopupFlowEntity<>&>(services.Resolve<Popup>()).OnShowRequested();
  };
}

}  // namespace lorvane::debug
