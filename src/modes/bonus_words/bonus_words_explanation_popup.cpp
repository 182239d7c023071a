/*
 * Builds and runs the popup that introduces bonus words with a working copy of their button. The
 * builder sets the button and a tutorial pointer on a sand stage, ConfigureExposer shows on the
 * button the words given to Display, and LivingLoop waits for an answer, closes the popup and sets
 * the player's flag.
 */
#include "modes/bonus_words/bonus_words_explanation_popup.h"

#include "data/profile/user_data.h"
#include "presentation/kit/kit.h"

namespace lorvane::modes {
namespace {

using namespace presentation;

constexpr float ButtonDiameter = 220;
constexpr float StageHeight = 380;
constexpr Vec2 PointerOffset{84, 20};

}  // namespace

BonusWordsExplanationPopupFlowExposer BuildBonusWordsExplanationPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("BonusWords/FirstTitle"));
  const Box body = popup.Body();
  body.Paragraph(Text("BonusWords/FirstBody"));
  const Box stage = body.Stack("stage").On(Surface::Sand).Height(StageHeight).FillWidth();
  const BonusWordButtonData button(stage, ButtonDiameter);
  stage.TutorialPointer().Pin(anchor::Center, PointerOffset);
  body.Caption(Text("BonusWords/FirstAction"));
  return {{popup}, button};
}

void BonusWordsExplanationPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken token,
                                                            ExposerType& exposer) {
  const BonusWordsData words = words_.GetConfigureData(token);
  exposer.bonusButton.InitializeState(words);
  exposer.bonusButton.UpdateState(words, true);
}

Task<> BonusWordsExplanationPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer,
                                                        navigation::PopupFlowToken token, CancellationToken) {
  // The result is not looked at, so going back ends the popup just as a tap on the button does.
  co_await WaitForButtonOrBack(token, {exposer->bonusButton.GetButton()});
  co_await Close(token);
  // Written only once the close has completed; if the wait or the close throws, the flag stays as
  // it was.
  userData_->SetFirstBonusWordFound(true);
}

}  // namespace lorvane::modes
