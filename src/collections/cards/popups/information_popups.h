// The collection's popups that only tell the player something.
#pragma once

#include "hud/header/header_help_popup.h"
#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::collections {

// Opens by itself, from the header's help button on the collection screen.
class CollectionHelpPopupFlowEntity final : public hud::HeaderHelpPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::CollectionHelp,
                                              .Address = "Collection/HelpPopup"};

  // The view is fixed here, so the class needs no display method of its own: the base ties the
  // popup to that view's help button.
  CollectionHelpPopupFlowEntity() : HeaderHelpPopupFlowEntity(contracts::ViewEntityId::Collection) {}
};

// Tells the player about revealed categories. The profile holds a flag that asks for this popup,
// and closing the popup takes the flag back.
class CollectionCategoryRevealedPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::CollectionCategoryRevealed,
                                              .Address = "Collection/CategoryRevealedPopup"};

 private:
  // Ignores both the token and the exposer, since the flag belongs to the profile and not to one
  // showing of the popup.
  void OnBeforeClose(navigation::PopupFlowToken, navigation::CloseButtonPopupFlowExposer&) override;

  // The way to the user data that OnBeforeClose writes to.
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

// Binds the four entities above to their builders. CollectionGeneralConfiguration must be
// resolvable from the same container by the time the duplicate explanation is built.
void CollectionInformationPopupsInstaller(Container& container);

}  // namespace lorvane::collections
