/*
 * Hides its object whenever a level loads and, at that level's last found word, writes the number
 * of bonus words and pops the object in if there were any.
 */
#include "modes/bonus_words/bonus_words_found_behaviour.h"

#include "contracts/level/level_streams.h"
#include "engine/animation/tween.h"
#include "engine/text/localized_label.h"

namespace lorvane::modes {

void BonusWordsFoundBehaviour::OnInjected() {
  levelLoaded_->Subscribe([this] { Object().SetActive(false); }).AddTo(Disposable);
  // The count is read from the saved data when the last word arrives, not when the level loads, so
  // it includes words discovered in between.
  foundWords_->Where(&data::FoundWordData::IsLast)
      .WithLatestFrom(*levelLoaded_,
                      [](const data::FoundWordData&, const data::LevelData& level) {
                        return level.SavedData().DiscoveredBonusWords().size();
                      })
      .Subscribe([this](std::size_t words) {
        ShowText(*label_, Text("BonusWords/InLevel").Named("Words", words));
        if (words > 0) Animate(Timeline().Activate(Object()).PopIn(Object()));
      })
      .AddTo(Disposable);
}

}  // namespace lorvane::modes
