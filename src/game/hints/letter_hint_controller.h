// Runs the hint that lets the player choose which letter to reveal, once it has been unlocked.
#pragma once

#include <optional>

#include "data/level/level_data.h"
#include "engine/core/subject.h"
#include "engine/core/task.h"
#include "foundation/abstract_controller.h"

namespace lorvane::contracts {
class IToGameStream;
}
namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::game {

class HintVendor;
struct CurrentLevel;
struct GameViewExposer;
struct LetterHintExposer;

class LetterHintController final : public AbstractController<LetterHintController> {
 public:
  bool GetLetterHintLocked() const;
  bool GetLetterHintPopupShown() const;
  void SetLetterHintLocked(bool locked);
  void SetLetterHintPopupShown(bool shown);

  // True when the hidden cells are offered to choose from, false when they are back on the board.
  Observable<bool> Choosing() const { return choosing_; }

 private:
  void InitializeController() override;

  void Refresh();
  bool IsHeldBackByTutorial() const;
  bool MustAnnounceUnlock() const { return !GetLetterHintLocked() && !GetLetterHintPopupShown(); }
  int Price() const;

  Task<> ShowTutorial();
  Task<> OnClick();
  Task<> ChooseAndReveal(data::LevelData level);
  void Choose(const data::LevelData& level, data::Cell cell);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<CurrentLevel> current_{*this};
  Inject<GameViewExposer> exposer_{*this};
  Inject<LetterHintExposer> popups_{*this};
  Inject<HintVendor> vendor_{*this};
  Inject<contracts::IToGameStream> toGameStream_{*this};

  std::optional<data::Cell> chosen_;
  Subject<bool> choosing_;
};

}  // namespace lorvane::game
