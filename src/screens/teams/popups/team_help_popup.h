// Explains teams: on the first visit, and from the header's help button.
#pragma once

#include "contracts/navigation/view_entity_id.h"
#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::screens {

// A help that the header's button also opens, while its view is the active one.
class HeaderHelpPopupFlowEntity : public navigation::CloseButtonPopupFlowEntity<>, public IInitializable {
 public:
  void Initialize() override;

 protected:
  explicit HeaderHelpPopupFlowEntity(contracts::ViewEntityId view) : view_(view) {}

 private:
  Inject<hud::CommonInjectables> common_{*this};
  contracts::ViewEntityId view_;
};

class TeamHelpPopupFlowEntity final : public HeaderHelpPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::TeamHelp,
                                              .Address = "Team/HelpPopup"};

  TeamHelpPopupFlowEntity() : HeaderHelpPopupFlowEntity(contracts::ViewEntityId::Team) {}
};

navigation::CloseButtonPopupFlowExposer BuildTeamHelpPopup(presentation::Kit& kit);

}  // namespace lorvane::screens
