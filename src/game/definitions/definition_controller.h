// Opens the definitions of the found words, from the header's dictionary or from a cell of the board.
#pragma once

#include "foundation/abstract_controller.h"
#include "game/definitions/definition_data.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::game {

class DefinitionsPopupFlowEntity;
class ILivingWordListStream;

class DefinitionController final : public AbstractController<DefinitionController> {
  void InitializeController() override;
  void ListenToCells(const data::LevelData& level);
  void Open(std::optional<data::CodedWord> selectedWord);

  Inject<hud::CommonInjectables> common_{*this};
  InjectOptional<data::CorpusWithBaseWords> corpus_{*this};
  Inject<ILivingWordListStream> livingWordListStream_{*this};
  Inject<DefinitionsPopupFlowEntity> popup_{*this};

  WordList words_;
  CompositeDisposable cellPresses_;
};

void DefinitionsInstaller(Container& container);

}  // namespace lorvane::game
