// The three steps of the collection's tutorial. The board opens the first two, the collection the last.
#pragma once

#include <optional>

#include "data/level/level_data.h"
#include "navigation/popups/kinds/close_button_popup.h"
#include "presentation/kit/kit.h"

namespace lorvane::hud {
class HeaderButtonBehaviour;
class HeaderExposer;
}  // namespace lorvane::hud

namespace lorvane::collections {

struct CollectionExplanationStep0PopupFlowExposer : navigation::CloseButtonPopupFlowExposer {
  presentation::Box gameboardCellParent;
  // Its position is its tip.
  Ref<SceneObject> currencyArrowTransform;
};

// Shows the board's leaves through the dim.
class CollectionExplanationStep0PopupFlowEntity final
    : public navigation::CloseButtonPopupFlowEntity<CollectionExplanationStep0PopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::CollectionExplanationStep0,
                                              .Address = "Collection/ExplanationStep0"};

  Observable<Unit> DisplayPopup(const data::LevelData& level);

 private:
  void ConfigureExposer(navigation::PopupFlowToken, ExposerType& exposer) override;

  std::optional<data::LevelData> levelData_;
};

struct CollectionExplanationStep1PopupFlowExposer : navigation::CloseButtonPopupFlowExposer {
  Ref<hud::HeaderButtonBehaviour> eventButton;
  Ref<SceneObject> arrowCollectionButtonRoot;
};

// Points at the header's way to the collection.
class CollectionExplanationStep1PopupFlowEntity final
    : public navigation::CloseButtonPopupFlowEntity<CollectionExplanationStep1PopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::CollectionExplanationStep1,
                                              .Address = "Collection/ExplanationStep1"};

 private:
  void ConfigureExposer(navigation::PopupFlowToken, ExposerType& exposer) override;

  Inject<hud::HeaderExposer> header_{*this};
  Inject<Pictures> pictures_{*this};
};

// Invites the player back to the board.
class CollectionExplanationStep2PopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::CollectionExplanationStep2,
                                              .Address = "Collection/ExplanationStep2"};
};

void CollectionExplanationPopupsInstaller(Container& container);

}  // namespace lorvane::collections
