// The fields in which a team is founded, and later edited by its leader.
#pragma once

#include <cstdint>

#include "backend/team/team_records.h"
#include "engine/scene/canvas_group.h"
#include "engine/text/localized_string.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "presentation/controls/tabs.h"
#include "screens/teams/emblems/team_logo_loader_delegate.h"

namespace lorvane::presentation {
class Box;
}

namespace lorvane::screens {

struct TeamFormField {
  void ShowError(LocalizedString error) const;
  void HideError() const;

  Ref<TextField> Input;
  Ref<Label> Error;
  // Only in a form that is being edited, where the input is locked until this is tapped.
  Ref<Button> EditButton;
};

struct TeamForm {
  enum class Use { Founding, Editing };

  // The value that each tap on a step leads to, from the one that `level` holds at that moment.
  Observable<std::int64_t> MinLevelSteps(const std::int64_t& level) const;
  Observable<backend::TeamVisibility> EnrollmentChoices() const;
  void ShowMinLevel(std::int64_t level) const;
  void ShowEnrollment(backend::TeamVisibility visibility) const;

  Use FormUse = Use::Founding;
  Ref<TeamLogoLoaderDelegate> Emblem;
  Ref<Button> EmblemChoiceOpen;
  TeamFormField Name;
  TeamFormField Description;
  Ref<Label> MinLevel;
  Ref<Button> MinLevelLess;
  Ref<Button> MinLevelMore;
  Ref<presentation::TabButton> EnrollmentOn;
  Ref<presentation::TabButton> EnrollmentOff;
  Ref<CanvasGroup> EnrollmentGroup;
};

TeamForm AddTeamForm(const presentation::Box& column, TeamForm::Use use);

LocalizedString NameLengthError();
LocalizedString NameInvalidError();
LocalizedString DescriptionLengthError();
LocalizedString DescriptionInvalidError();

}  // namespace lorvane::screens
