// A help that the header's help button also opens, while its view is the active one.
#pragma once

#include "contracts/navigation/view_entity_id.h"
#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::hud {

class CommonInjectables;

class HeaderHelpPopupFlowEntity : public navigation::CloseButtonPopupFlowEntity<>, public IInitializable {
 public:
  void Initialize() override;

 protected:
  explicit HeaderHelpPopupFlowEntity(contracts::ViewEntityId view) : view_(view) {}

 private:
  Inject<CommonInjectables> common_{*this};
  contracts::ViewEntityId view_;
};

}  // namespace lorvane::hud
