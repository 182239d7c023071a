// Counts down to the end of the league's period.
#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace lorvane::inline engine {
class IClock;
}

namespace lorvane::screens {

class TeamController;

// It hides its object when there is nothing to count, and leaves showing it again to its owner.
class LeagueTimeLeftBehaviour final : public Component {
 public:
  explicit LeagueTimeLeftBehaviour(Ref<Label> text) : text_(std::move(text)) {}

 private:
  void OnInjected() override;
  void ShowTimeTo(DateTime end) const;

  Inject<TeamController> teams_{*this};
  Inject<IClock> clock_{*this};
  Ref<Label> text_;
};

}  // namespace lorvane::screens
