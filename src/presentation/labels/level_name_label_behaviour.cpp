/*
 * Listens to either loaded or completed levels, as the options say, turns each level into a text
 * by its kind, and shows that text unless it is empty.
 */
#include "presentation/labels/level_name_label_behaviour.h"

#include <stdexcept>

#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "engine/text/localized_label.h"
#include "engine/ui/label.h"

namespace lorvane::presentation {

// World and chapter start out blank, for an expert level that comes before any main one. numbered_
// is built from options_, which must therefore stay declared before it.
LevelNameLabelBehaviour::LevelNameLabelBehaviour(Ref<Label> label, LevelNameLabelOptions options)
    : label_(std::move(label)),
      options_(std::move(options)),
      numbered_(options_.localizedString.Named("WorldName", "").Named("ChapterName", "")) {}

void LevelNameLabelBehaviour::ForceInit(const contracts::ILevelCompleteStream& levelComplete,
                                        const contracts::ILevelDataLoadedStream& levelLoaded,
                                        const data::UserData& userData) {
  Observable<data::LevelData> levels = levelLoaded;
  if (options_.atComplete) levels = levelComplete.Select(&data::EndOfGameData::LevelData);
  // Drops the earlier subscription, so that a call after injection replaces the streams instead of
  // adding to them.
  Disposable.Clear();
  // userData is captured by reference and must outlive the subscription.
  levels
      .Subscribe([this, &userData](const data::LevelData& level) {
        if (const LocalizedString name = NameOf(level, userData); !name.IsEmpty()) ShowText(*label_, name);
      })
      .AddTo(Disposable);
}

LocalizedString LevelNameLabelBehaviour::NameOf(const data::LevelData& level,
                                                const data::UserData& userData) {
  switch (level.LevelKind()) {
    case data::LevelKindEnum::Main:
      // World and chapter are stored for later expert levels; the level's own name goes only into
      // the returned copy.
      numbered_ = numbered_.Named("WorldName", level.WorldName()).Named("ChapterName", level.ChapterName());
      return numbered_.Named("LevelName", level.LevelName());
    case data::LevelKindEnum::DailyPuzzle: return options_.dailyPuzzleLocalizedString;
    case data::LevelKindEnum::ExpertMode:
      if (options_.expertLabel) return options_.expertModeLocalizedString;
      // The number comes from the user's progress, not from the level: a stored 4 is shown as 5.
      return numbered_.Named("LevelName", userData.HighestUnlockedExpertLevel.Value() + 1);
  }
  throw std::out_of_range("Unknown level kind");
}

}  // namespace lorvane::presentation
