/*
 * Keeps the header's dictionary button locked until there is a found word to show, and opens the
 * definitions popup from that button or from a press on a cell. The living word list refreshes the
 * stored words, which both ways of opening share. Each loaded level replaces the listeners on the
 * cells.
 */
#include "game/definitions/definition_controller.h"

#include "data/words/corpus.h"
#include "game/board/board_view.h"
#include "game/board/gameboard_letter_component.h"
#include "game/definitions/definitions_popup.h"
#include "game/definitions/living_word_list_stream.h"
#include "hud/common_injectables.h"
#include "hud/header/header_exposer.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::game {

void DefinitionController::InitializeController() {
  const Ref<hud::HeaderButtonBehaviour> dictionary = common_->HeaderExposer->DictionaryButton;
  dictionary->SetUnlocked(false);
  // Without a corpus nothing is subscribed, so the button stays locked and the cells do not
  // respond.
  if (!corpus_) return;

  livingWordListStream_
      ->Subscribe([this, dictionary](const WordList& words) {
        words_ = words;
        dictionary->SetUnlocked(!words.empty());
      })
      .AddTo(Disposable);
  dictionary->OnClickAsObservable().Subscribe([this] { Open(std::nullopt); }).AddTo(Disposable);
  common_->LevelDataLoadedStream->Subscribe([this](const data::LevelData& level) { ListenToCells(level); })
      .AddTo(Disposable);
}

void DefinitionController::ListenToCells(const data::LevelData& level) {
  // Drops the presses of the level before, which would otherwise go on answering with its words.
  cellPresses_.Clear();
  for (const data::Cell cell : level.HintData().GameboardLettersData.Keys()) {
    CellViewAt(level, cell)
        ->OnPointerDownAsObservable()
        .Subscribe([this, level, cell] {
          // A cell that no found word passes through does nothing.
          if (const auto word = FoundWordThrough(level, cell)) Open(word);
        })
        .AddTo(cellPresses_);
  }
}

void DefinitionController::Open(std::optional<data::CodedWord> selectedWord) {
  // The button is still there while it shrinks away.
  if (words_.empty()) return;
  common_->SfxController->PlayClick();
  // The popup gets its own copy of the list, so words found later do not change its pages.
  popup_->DisplayPopup(selectedWord, words_);
}

void DefinitionsInstaller(Container& container) {
  BindStream<LivingWordListStream, ILivingWordListStream>(container);
  BindController<DefinitionController>(container);
  navigation::BindPopupFlowEntity<DefinitionsPopupFlowEntity>(container, BuildDefinitionsPopup);
}

}  // namespace lorvane::game
