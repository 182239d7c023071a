// The round league button that the home screen and the end-of-level screen share.
#pragma once

#include "presentation/kit/pieces.h"
#include "screens/teams/state/team_info.h"

namespace lorvane::inline engine {
class Animator;
}

namespace lorvane::screens {

enum class LeagueButtonState {
  None,
  ServerMaintenance,
  ServiceError,
  Active,
  WaitForResultActive,
  ResultActive
};

LeagueButtonState LeagueButtonStateOf(const TeamInfo& info);

// The two corner marks of a button whose service cannot be reached.
struct ServiceMarks {
  ServiceMarks() = default;
  explicit ServiceMarks(const presentation::Box& face);

  void Show(bool serviceError, bool maintenance) const;

  Ref<SceneObject> ServiceErrorRoot;
  Ref<SceneObject> ServerMaintenanceError;
};

class LeagueButtonFace {
 public:
  // Built in a slot that is on stage. `tag` words the pill under the button, until a result takes its place.
  LeagueButtonFace(const presentation::Box& slot, float diameter, const presentation::Wording& tag);

  const presentation::ButtonPiece& Button() const { return button_; }
  const presentation::LabelPiece& Tag() const { return tag_; }

  void Show(LeagueButtonState state, const TeamLeagueInfo& league) const;

 private:
  presentation::ButtonPiece button_;
  presentation::LabelPiece tag_;
  ServiceMarks marks_;
  Ref<SceneObject> resultTag_;
  Ref<SceneObject> resultAlert_;
  Ref<SceneObject> loadingResultRoot_;
  Ref<SceneObject> clockRoot_;
  Ref<Animator> resultAnimation_;
};

}  // namespace lorvane::screens
