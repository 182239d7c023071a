// The popup that shows the found words one at a time, each with its definition.
#pragma once

#include "game/definitions/definition_data.h"
#include "navigation/popups/kinds/close_button_popup.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"
#include "presentation/kit/box.h"

namespace lorvane::inline engine {
class Label;
}

namespace lorvane::game {

struct DefinitionsPopupFlowExposer : navigation::CloseButtonPopupFlowExposer {
  Ref<Label> Word;
  Ref<Label> Definition;
  Ref<SceneObject> DefinitionLoading;
  Ref<SceneObject> Separator;
  // Credits Wiktionary.
  Ref<SceneObject> Source;
  presentation::Box Dots;
  Ref<Button> LeftButton;
  Ref<Button> RightButton;
  Ref<SceneObject> SwipeArea;
};

DefinitionsPopupFlowExposer BuildDefinitionsPopup(presentation::Kit& kit);

class DefinitionsPopupFlowEntity final
    : public navigation::CloseButtonPopupFlowEntity<DefinitionsPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::Definitions,
                                              .Address = "Gameboard/DefinitionsPopup"};

  // Opens on the selected word, or else on the first. The list must not be empty.
  Observable<Unit> DisplayPopup(std::optional<data::CodedWord> selectedWord, WordList wordList) {
    return data_.Display({selectedWord, std::move(wordList)});
  }

 private:
  struct Data {
    std::optional<data::CodedWord> SelectedWord;
    game::WordList WordList;
  };

  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;

  navigation::PopupFlowEntityDataDelegate<Data> data_{*this};
};

}  // namespace lorvane::game
