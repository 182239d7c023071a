/*
 * Builds the widgets of the team form into a column and offers the few operations that its users
 * need on them. AddTeamForm returns a TeamForm of references to those widgets. The form stores
 * neither the level nor the visibility: taps come out as streams of new values, and the caller
 * keeps the value and hands it back to ShowMinLevel or ShowEnrollment. The use given at the start
 * decides whether the text inputs begin locked and how the level is written.
 */
#include "screens/teams/form/team_form.h"

#include "engine/text/culture.h"
#include "engine/text/localized_label.h"
#include "presentation/kit/pieces.h"
#include "screens/teams/form/team_management_helper.h"

namespace lorvane::screens {
namespace {

using backend::TeamVisibility;
using presentation::Box;
using Rules = TeamManagementHelper;
namespace look = presentation::look;

constexpr float EmblemDiscSize = 240;
constexpr float EmblemSize = 190;
constexpr float SmallButtonSize = 96;
constexpr Vec2 EditBadgeOffset{-24, 36};
constexpr float SettingWidth = 440;

void AddEmblemChoice(const Box& column, TeamForm& form) {
  const Box disc =
      column.Stack("emblem").On(presentation::Surface::Sand, look::PillRadius).Size(EmblemDiscSize);
  // Half the side of the picture's slot: 190 / 2 = 95.
  disc.Icon("icons/shield", EmblemSize / 2).Tinted(look::CreamLip);
  form.Emblem = AsEmblem(disc.Slot("picture", EmblemSize));
  // The disc itself is the button, so the badge below needs none of its own.
  form.EmblemChoiceOpen = disc.Tappable();
  disc.Stack("badge")
      .On(presentation::Surface::Highlight, look::PillRadius)
      .Size(look::IconSize + look::Step)
      .Straddle(anchor::BottomRight, EditBadgeOffset)
      .Icon("icons/edit", look::BodySize);
}

// The error label is made hidden under the input, and ShowError and HideError switch it later. In
// a founding form EditButton stays unset, so test it, or the use, before touching it.
TeamFormField AddField(const Box& column, std::string name, const LocalizedString& label,
                       const LocalizedString& hint, TeamForm::Use use) {
  const Box group = column.Column(std::move(name)).Gap(look::Step / 2).Align(anchor::Left).FillWidth();
  group.Caption(label);
  const Box line = group.Row("line").FillWidth();
  TeamFormField field{.Input = line.TextField("input", hint),
                      .Error = group.Caption("error").Tinted(look::Alert).Hidden()};
  if (use == TeamForm::Use::Editing) {
    // A tap on the button does not unlock the input by itself; whoever listens to it has to make
    // the input interactable again.
    field.Input->SetInteractable(false);
    field.EditButton = line.RoundButton("edit", "icons/edit", SmallButtonSize);
  }
  return field;
}

Box AddSetting(const Box& column, std::string name, const LocalizedString& label) {
  const Box row = column.Row(std::move(name)).FillWidth().Height(look::TouchSize);
  row.Line(label).Aligned(anchor::Left).Grow();
  return row;
}

}  // namespace

void TeamFormField::ShowError(LocalizedString error) const {
  // The text is set before the label is switched on, so that an earlier message does not come up
  // first.
  ShowText(*Error, std::move(error)).Object().SetActive(true);
}

void TeamFormField::HideError() const { Error->Object().SetActive(false); }

// The level is captured by reference and read at each tap, so the variable must outlive the
// subscription; a temporary would dangle. The stream does not change it: unless the subscriber
// stores the new value, the next tap starts from the old one. From 500, more gives 1000 and less
// gives 400.
Observable<std::int64_t> TeamForm::MinLevelSteps(const std::int64_t& level) const {
  return MinLevelLess->OnClickAsObservable()
      .Select([&level] { return Rules::RemoveMinLevel(level); })
      .Merge(MinLevelMore->OnClickAsObservable().Select([&level] { return Rules::AddMinLevel(level); }));
}

Observable<TeamVisibility> TeamForm::EnrollmentChoices() const {
  return EnrollmentOn->OnClickAsObservable()
      .Select([] { return TeamVisibility::VisibleToEveryone; })
      .Merge(EnrollmentOff->OnClickAsObservable().Select([] { return TeamVisibility::VisibleButPrivate; }));
}

void TeamForm::ShowMinLevel(std::int64_t level) const {
  // The leader's popup groups the digits; the founding form shows them plain.
  MinLevel->SetText(FormUse == Use::Editing ? Culture::Current().FormatNumber(level) : std::to_string(level));
  // RemoveMinLevel(0) is 0 again, so the button would do nothing there. The other button stays at
  // the top, where AddMinLevel(8000) gives 8000.
  MinLevelLess->Object().SetActive(level > 0);
}

// Any visibility but VisibleToEveryone selects the closed tab, so exactly one of the two is
// selected. In the other direction, the closed tab gives only VisibleButPrivate.
void TeamForm::ShowEnrollment(TeamVisibility visibility) const {
  EnrollmentOn->SetSelected(visibility == TeamVisibility::VisibleToEveryone);
  EnrollmentOff->SetSelected(visibility != TeamVisibility::VisibleToEveryone);
}

// The level label has no text yet and neither tab has been selected here, so call ShowMinLevel and
// ShowEnrollment before the form is seen.
TeamForm AddTeamForm(const Box& column, TeamForm::Use use) {
  TeamForm form{.FormUse = use};
  AddEmblemChoice(column, form);
  form.Name = AddField(column, "name", Text("Team/Name"), Text("Team/NameHint"), use);
  form.Description =
      AddField(column, "description", Text("Team/Description"), Text("Team/DescriptionHint"), use);

  // The round buttons are as high as the strip and pinned to its ends, which leaves 440 - 2 * 96 =
  // 248 for the value.
  const Box stepper = AddSetting(column, "level", Text("Team/MinLevel"))
                          .Stack("stepper")
                          .On(presentation::Surface::Sand, look::PillRadius)
                          .Size(SettingWidth, SmallButtonSize);
  form.MinLevel = stepper.Line("value").Aligned(anchor::Center);
  form.MinLevelLess = stepper.RoundButton("less", "icons/minus", SmallButtonSize).Pin(anchor::Left);
  form.MinLevelMore = stepper.RoundButton("more", "icons/plus", SmallButtonSize).Pin(anchor::Right);

  const Box choices = AddSetting(column, "enrollment", Text("Team/Recruitment"))
                          .Row("frame")
                          .Width(SettingWidth)
                          .TabBar("choices");
  form.EnrollmentOn = choices.Tab("open", Text("Team/RecruitmentOpen"));
  form.EnrollmentOff = choices.Tab("closed", Text("Team/RecruitmentClosed"));
  // One group over both tabs, so that they can be faded or blocked together.
  form.EnrollmentGroup = choices.Group();
  return form;
}

// The limits come from the constants that IsNameValid tests, so the message follows when they
// change.
LocalizedString NameLengthError() {
  return Text("Team/NameLengthError", Rules::NameMinLength, Rules::NameMaxLength);
}

LocalizedString NameInvalidError() { return Text("Team/NameInvalidError"); }

LocalizedString DescriptionLengthError() {
  return Text("Team/DescriptionLengthError", Rules::DescriptionMinLength, Rules::DescriptionMaxLength);
}

LocalizedString DescriptionInvalidError() { return Text("Team/DescriptionInvalidError"); }

}  // namespace lorvane::screens
