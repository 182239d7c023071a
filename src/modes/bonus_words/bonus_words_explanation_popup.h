// Introduces bonus words, and their button, when the player finds the first one.
#pragma once

#include "modes/bonus_words/bonus_word_button.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::modes {

struct BonusWordsExplanationPopupFlowExposer : navigation::PopupFlowExposer {
  // A whole button exposer rather than a plain button: ConfigureExposer draws the player's
  // progress on it, and LivingLoop waits on its GetButton().
  BonusWordButtonData bonusButton;
};

class BonusWordsExplanationPopupFlowEntity final
    : public navigation::PopupFlowEntity<BonusWordsExplanationPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::BonusWordsExplanation,
                                              .Address = "BonusWords/BonusWordsExplanationPopup"};

  // Hands the words to the delegate, from which ConfigureExposer takes them back by the popup's
  // token.
  Observable<Unit> Display(const BonusWordsData& words) { return words_.Display(words); }

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;

  // Touched only at the end of LivingLoop, to set the flag for the first bonus word.
  Inject<data::UserData> userData_{*this};
  navigation::PopupFlowEntityDataDelegate<BonusWordsData> words_{*this};
};

// Fills the exposer in declaration order, the popup frame for the base and then the button.
BonusWordsExplanationPopupFlowExposer BuildBonusWordsExplanationPopup(presentation::Kit& kit);

}  // namespace lorvane::modes
