// The collection's popups that only tell the player something.
#pragma once

#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::collections {

// Opens by itself, from the header's help button on the collection screen.
class CollectionHelpPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<>,
                                            public IInitializable {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::CollectionHelp,
                                              .Address = "Collection/HelpPopup"};

  void Initialize() override;

 private:
  Inject<hud::CommonInjectables> common_{*this};
};

class CollectionCategoryRevealedPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::CollectionCategoryRevealed,
                                              .Address = "Collection/CategoryRevealedPopup"};

 private:
  void OnBeforeClose(navigation::PopupFlowToken, navigation::CloseButtonPopupFlowExposer&) override;

  Inject<hud::CommonInjectables> common_{*this};
};

// What a duplicate is.
class CollectionDuplicateTutorialPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::CollectionDuplicateTutorial,
      .Address = "Collection/DuplicateTutorialPopup"};
};

// What duplicates buy.
class CollectionDuplicateExplanationPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::CollectionDuplicateExplanation,
      .Address = "Collection/DuplicateExplanationPopup"};
};

void CollectionInformationPopupsInstaller(Container& container);

}  // namespace lorvane::collections
