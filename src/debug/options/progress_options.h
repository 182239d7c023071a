// The debug options for what the player has seen, unlocked and counted.
#pragma once

#include "debug/options/option_list.h"
#include "engine/core/inject.h"

namespace lorvane::data {
class UserData;
}
namespace lorvane::hud {
class CommonInjectables;
}
namespace lorvane::inline engine {
class IClock;
}
namespace lorvane::game {
class LetterHintController;
}
namespace lorvane::modes {
class BonusWordsController;
}
namespace lorvane::collections {
class BadgesController;
}

namespace lorvane::debug {

struct PanelValues;

// Takes part in injection and acts as one option group. The injected services are used by the
// lambdas long after Declare has returned, so this object has to outlive the options it declares.
class ProgressOptions final : public Injectable, public IOptionGroup {
 public:
  void Declare(OptionList& options) override;

 private:
  void DeclareTutorials(OptionList& options);
  void DeclareHintsAndWords(OptionList& options);

  // Read for the animation flag, which the console edits separately from the bonus word count.
  Inject<PanelValues> panel_{*this};
  Inject<data::UserData> profile_{*this};
  Inject<hud::CommonInjectables> common_{*this};
  // Supplies the date written into an emptied save slot.
  Inject<IClock> clock_{*this};
  Inject<game::LetterHintController> letterHint_{*this};
  Inject<modes::BonusWordsController> bonusWords_{*this};
  Inject<collections::BadgesController> badges_{*this};
};

}  // namespace lorvane::debug
