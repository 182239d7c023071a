// The tournament's button at home, whose look follows the tournament's state.
#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/text/localized_string.h"
#include "foundation/abstract_controller.h"
#include "screens/tournament/state/leaderboard_rules.h"

namespace lorvane::inline engine {
class Animator;
class Button;
class IClock;
class Label;
}  // namespace lorvane::inline engine

namespace lorvane::hud {
class CommonInjectables;
struct HomeViewExposer;
}  // namespace lorvane::hud

namespace lorvane::screens {

enum class LeaderboardButtonLook { Hidden, Upcoming, Active, Waiting, Result, Error, Maintenance };

// Between periods the button shows only this long before the next, if at all.
LeaderboardButtonLook ButtonLookOf(const LeaderboardInfo& info, DateTime now,
                                   std::optional<Seconds> upcomingWindow);

// Days, hours and minutes; under a day, hours, minutes and seconds.
LocalizedString UpcomingText(TimeSpan untilStart);

class LeaderboardButtonDisplayBehaviour final : public AbstractController<> {
 public:
  Observable<Unit> Presses() const { return presses_; }

  // A bubble beside the button, which closes when a finger is next lifted.
  void OpenCountdown(DateTime periodStart);
  void CloseCountdown() { countdown_.Clear(); }

  void Dispose() override;

 private:
  // A part of the button that belongs to one look.
  struct Part {
    LeaderboardButtonLook Look;
    Ref<SceneObject> Object;
  };

  void InitializeController() override;
  void Build();
  void RefreshButtonState();
  std::optional<Seconds> UpcomingWindow() const;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<hud::HomeViewExposer> home_{*this};
  Inject<contracts::ILeaderboardStatus> status_{*this};
  Inject<IClock> clock_{*this};

  std::vector<Part> parts_;
  Ref<SceneObject> cupIconNormal_;
  Ref<SceneObject> positionBubble_;
  Ref<Label> position_;
  Ref<Label> upcomingText_;
  Ref<Animator> animator_;
  Subject<Unit> presses_;
  CompositeDisposable countdown_;
};

}  // namespace lorvane::screens
