/*
 * Checks the widgets that show one profile property picked by name. The fixture binds a test
 * profile with music muted, and static helpers build bare labels, sliders and text fields under a
 * row. A test names the row after the property, since the behaviours are given no other name, then
 * adds them and steps frames before it reads the controls.
 */
#include "presentation/profile/user_data_behaviours.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "support/data/test_profile.h"
#include "support/engine/stage_test.h"

namespace lorvane::presentation {
namespace {

class ProfileDisplay : public StageTest {
 protected:
  ProfileDisplay() {
    Profile->SetMusicMuted(true);
    Services.BindInstance(Profile.Shared());
  }

  static Label& AddLabel(SceneObject& row) { return row.AddChild("label").Add<Label>(); }

  static Slider& AddToggle(SceneObject& row) {
    SceneObject& track = row.AddChild("toggle");
    return track.Add<Slider>(track.AddChild("handle"));
  }

  static TextField& AddField(SceneObject& row) {
    SceneObject& field = row.AddChild("field");
    Label& text = AddLabel(field);
    return field.Add<TextField>(TextField::Parts{text, text.Object().AddChild("caret").Add<Image>()});
  }

  TestProfile Profile;
};

TEST_F(ProfileDisplay, ShowsTheOneControlThatSuitsTheProperty) {
  // The expected string names the control that is switched on and what it holds, so the muted flag
  // is "toggle 1". The last property suits none of the three controls, and its empty string means
  // that all of them stay off.
  const std::pair<std::string, std::string> cases[] = {{"MusicMuted", "toggle 1"},
                                                       {"AccountBalance", "number 200"},
                                                       {"PreferredLocale", "text auto"},
                                                       {"DailyPuzzleCalendarScores", ""}};
  for (const auto& [name, expected] : cases) {
    SceneObject& row = Root().AddChild(name);
    Label& title = AddLabel(row);
    TextField& text = AddField(row);
    Slider& toggle = AddToggle(row);
    TextField& number = AddField(row);
    row.Add<UserDataBehaviour>(title, UserDataBehaviour::Controls{text, toggle, number});
    StepFrames();

    std::string shown;
    // The parts are appended rather than chosen between, so two controls left on together give a
    // string that matches no case.
    if (text.IsActiveAndEnabled()) shown += "text " + text.Text();
    if (toggle.IsActiveAndEnabled()) shown += fmt::format("toggle {}", toggle.Value());
    if (number.IsActiveAndEnabled()) shown += "number " + number.Text();
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(title.Text(), name);
  }
}

TEST_F(ProfileDisplay, TheTextRowShowsAnyPropertyAndTheToggleRowOnlyABoolean) {
  // A property that is not a Boolean leaves the toggle at 0, and an unknown name gives an empty
  // text and a toggle at 0.
  const std::tuple<std::string, std::string, float> cases[] = {
      {"MusicMuted", "true", 1}, {"AccountBalance", "200", 0}, {"Language", "en", 0}, {"NoSuchThing", "", 0}};
  for (const auto& [name, expectedText, expectedToggle] : cases) {
    SceneObject& row = Root().AddChild(name);
    Label& value = AddLabel(row);
    Slider& toggle = AddToggle(row);
    row.Add<UserDataStringBehaviour>(AddLabel(row), value);
    row.Add<UserDataBooleanBehaviour>(AddLabel(row), toggle);
    StepFrames();

    EXPECT_EQ(value.Text(), expectedText);
    EXPECT_EQ(toggle.Value(), expectedToggle);
  }
}

}  // namespace
}  // namespace lorvane::presentation
