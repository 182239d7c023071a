// The grid from which a team's emblem is picked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "navigation/popups/popup_flow_entity_data_delegate.h"
#include "screens/teams/emblems/team_logo_loader_delegate.h"

namespace lorvane::screens {

struct EmblemConfiguration;

// Selection is a picture loader like Emblem and Gold, but Select only switches its object on or
// off and leaves its picture alone.
struct TeamEmblemExposer {
  void SetEmblem(EmblemAssetReferenceDictionary& pictures, std::string emblemId, bool isGold = false);
  void Select(bool selected) const { Selection->Object().SetActive(selected); }

  Ref<engine::Button> Button;
  Ref<TeamLogoLoaderDelegate> Selection;
  Ref<TeamLogoLoaderDelegate> Emblem;
  Ref<TeamLogoLoaderDelegate> Gold;
  std::string Id;
};

// SelectedEmblemId and the marks on the cells are separate state and have to change together.
struct TeamEmblemChoicePopupFlowExposer : navigation::PopupFlowExposer {
  // Unmarks all the others.
  void Select(const std::string& emblemId);

  // Takes no id, so the exposer that it returns still has to be given its emblem through
  // SetEmblem.
  Callback<TeamEmblemExposer()> AddEmblem;
  // It confirms the choice.
  Ref<Button> CloseButton;
  std::vector<TeamEmblemExposer> Emblems;
  // Empty until something sets it.
  std::string SelectedEmblemId;
};

class TeamEmblemChoicePopupFlowEntity final
    : public navigation::PopupFlowEntity<TeamEmblemChoicePopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::TeamEmblemChoice,
      .Address = "Teams/EmblemChoicePopup",
      .Priority = navigation::PopupFlowPriority::High,
      .DuplicationType = navigation::PopupFlowDuplicationType::Additive};

  // The chosen id, once the popup has gone; empty if the player kept the emblem that they came with.
  Observable<std::string> Display(std::string emblemId);

 private:
  // Works on a plain reference, since it is done with the exposer when it returns.
  void ConfigureExposer(navigation::PopupFlowToken token, TeamEmblemChoicePopupFlowExposer& exposer) override;
  // A coroutine that can be suspended for as long as the popup lives, so it takes a Ref of its own
  // instead of a reference to the caller's exposer.
  Task<> LivingLoop(Ref<TeamEmblemChoicePopupFlowExposer> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;

  Inject<EmblemConfiguration> configuration_{*this};
  Inject<EmblemAssetReferenceDictionary> pictures_{*this};
  // Carries the same type that Display takes: one emblem id for each showing.
  navigation::PopupFlowEntityDataDelegate<std::string> emblemIds_{*this};
};

TeamEmblemChoicePopupFlowExposer BuildEmblemChoicePopup(presentation::Kit& kit);

}  // namespace lorvane::screens
