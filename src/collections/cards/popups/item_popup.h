// One card, large. A swipe moves to its neighbours in the category and a tap beside it closes.
#pragma once

#include <vector>

#include "collections/cards/screen/card_view.h"
#include "navigation/popups/popup_flow_entity.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"

namespace lorvane::inline engine {
class Input;
class PointerEvents;
}  // namespace lorvane::inline engine

namespace lorvane::collections {

class CollectiblesSave;

// What the builder hands to the flow entity. The cards are added in page order, so an index into
// them is also a page of the scroll area.
struct CollectionItemPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<Label> categoryName;
  Ref<presentation::DiscreteScrollArea> discreteScrollArea;
  // Covers the screen behind the content. A click that reaches it closes the popup.
  Ref<PointerEvents> closeZone;
  // By quality.
  std::vector<CollectibleCategoryItemExposer> items;
};

class CollectionItemPopupFlowEntity final
    : public navigation::PopupFlowEntity<CollectionItemPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::CollectionItem,
                                              .Address = "Collection/ItemPopup"};

  // Copies the category into the popup's data, so the caller's own object need not outlive the
  // call. The braces follow the order of Data: quality first, then category.
  Observable<Unit> DisplayPopup(const CollectibleCategory& category, ItemQuality selected) {
    return data_.Display({selected, category});
  }

 private:
  struct Data {
    ItemQuality SelectedItem{};
    CollectibleCategory Category;
  };

  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;

  Inject<Input> input_{*this};
  // Read while the popup is configured, so the cards show the counts of that moment.
  Inject<CollectiblesSave> save_{*this};
  navigation::PopupFlowEntityDataDelegate<Data> data_{*this};
};

void CollectionItemPopupInstaller(Container& container);

}  // namespace lorvane::collections
