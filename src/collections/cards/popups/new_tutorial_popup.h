// Three pages that present the collection to those who knew its earlier form, and pay for what that held.
#pragma once

#include <vector>

#include "navigation/popups/popup_flow_entity.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"

namespace lorvane::inline engine {
class Label;
}

namespace lorvane::presentation {
class DiscreteScrollArea;
}

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::collections {

struct CollectionNewTutorialPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<presentation::DiscreteScrollArea> ScrollArea;
  // One for each page.
  std::vector<Ref<Button>> stepButtons;
  Ref<Label> coinsAmountText;
};

// Its buttons are the only way through.
class CollectionNewTutorialPopupFlowEntity final
    : public navigation::PopupFlowEntity<CollectionNewTutorialPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::CollectionNewTutorial,
      .Address = "Collection/NewTutorialPopup",
      .DuplicationType = navigation::PopupFlowDuplicationType::Additive};

  Observable<Unit> DisplayPopup(int reward) { return compensation_.Display(reward); }

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token, CancellationToken) override;

  Inject<hud::CommonInjectables> common_{*this};
  navigation::PopupFlowEntityDataDelegate<int> compensation_{*this};
};

void CollectionNewTutorialPopupInstaller(Container& container);

}  // namespace lorvane::collections
