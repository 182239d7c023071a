// Shows how far the bonus words are from their next reward and their next badge; and its help.
#pragma once

#include "modes/bonus_words/badge_ranks.h"
#include "modes/bonus_words/bonus_words_data.h"
#include "navigation/popups/kinds/close_button_popup.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"

namespace lorvane::modes {

// Adds no behaviour of its own to the close-button popup; its content comes from
// BuildBonusWordsHelpPopup.
class BonusWordsHelpPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  // High priority, because BonusWordsPopupFlowEntity opens it from its own loop while that popup
  // has not yet closed.
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::BonusWordsHelp,
                                              .Address = "BonusWords/BonusWordsHelpPopup",
                                              .Priority = navigation::PopupFlowPriority::High};
};

// BuildBonusWordsPopup fills this by position, so moving a field means changing the builder's
// return as well.
struct BonusWordsPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<Button> helpButton;
  Ref<Button> exitButton;
  Ref<presentation::FilledSlicedImage> progressBarImage;
  // Pending words against the number needed, as in "5/20"; the two labels below show the total and
  // the wording that goes with it.
  Ref<Label> progressText;
  Ref<Label> totalBonusWordsFound;
  Ref<Label> totalBonusWordsFoundText;
  // Configured from the badge settings and the total; LivingLoop steps through it with its next
  // and previous buttons.
  BadgeRanks Ranks;
};

class BonusWordsPopupFlowEntity final : public navigation::PopupFlowEntity<BonusWordsPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::BonusWords,
                                              .Address = "BonusWords/BonusWordsPopup"};

  // The words are a snapshot: ConfigureExposer reads them once, and nothing here refreshes them
  // while the popup is up.
  Observable<Unit> Display(const BonusWordsData& words) { return words_.Display(words); }

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;

  Inject<collections::BadgeSettings> badgeSettings_{*this};
  // Displayed from LivingLoop each time the help button is tapped.
  Inject<BonusWordsHelpPopupFlowEntity> help_{*this};
  navigation::PopupFlowEntityDataDelegate<BonusWordsData> words_{*this};
};

BonusWordsPopupFlowExposer BuildBonusWordsPopup(presentation::Kit& kit);
navigation::CloseButtonPopupFlowExposer BuildBonusWordsHelpPopup(presentation::Kit& kit);

}  // namespace lorvane::modes
