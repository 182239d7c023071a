/*
 * Rewrites a label each time the highest unlocked level is won; other wins leave its text as it
 * was.
 */
#include "modes/end_of_level/end_game_next_chapter_button_label_behaviour.h"

#include "contracts/level/level_streams.h"
#include "engine/text/localized_label.h"

namespace lorvane::modes {

// Subscribes here and not in the constructor, because the injected stream is needed first.
void EndGameNextChapterButtonLabelBehaviour::OnInjected() {
  levelComplete_->Select(&data::EndOfGameData::LevelData)
      .Where(&data::LevelData::IsHighestUnlockedMainLevel)
      .Subscribe([this](const data::LevelData& level) {
        // Tested first, so an expert level reads the same whether or not its chapter is the last.
        if (level.LevelKind() == data::LevelKindEnum::ExpertMode) {
          ShowText(*label_, Text("Common/Continue"));
        } else {
          ShowText(*label_, Text(level.IsLastChapter() ? "EndGame/NextWorld" : "EndGame/NextChapter"));
        }
      })
      .AddTo(Disposable);
}

}  // namespace lorvane::modes
