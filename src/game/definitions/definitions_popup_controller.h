// Turns the pages of one display of the definitions popup, by its arrows or by swipes.
#pragma once

#include "game/definitions/definitions_popup.h"

namespace lorvane::inline engine {
class Input;
}

namespace lorvane::platform {
class IFiles;
}

namespace lorvane::game {

class DefinitionsPopupController final : public Component {
 public:
  explicit DefinitionsPopupController(DefinitionsPopupFlowExposer exposer) : exposer_(std::move(exposer)) {}

  // Once, when it is on stage.
  void Configure(WordList wordList, std::size_t initialIndex);
  // -1 or +1, and never past either end. 0 shows the same word again.
  void NavigateDefinition(int step);

 private:
  void AddDots();
  void ListenForSteps();
  void Select(std::size_t index);
  Task<> LoadDefinition(DefinitionData entry);
  void SetDefinition(const data::Definition& definition) const;
  void LoadingState(bool loading) const;

  Inject<platform::IFiles> files_{*this};
  Inject<Input> input_{*this};
  Inject<presentation::SfxController> sfxController_{*this};

  DefinitionsPopupFlowExposer exposer_;
  WordList wordList_;
  std::vector<Ref<Button>> dotsList_;
  std::size_t selectedWordIndex_ = 0;
  // The next word's read takes its place, and so stops it.
  Task<> reading_;
};

}  // namespace lorvane::game
