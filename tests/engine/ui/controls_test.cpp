/*
 * Drives a button, a toggle, a slider and a text field with simulated pointer and keyboard input
 * on a stage. The fixture provides a control that takes hits, and a test adds the component it is
 * about. Recorders subscribe before the input is sent, so what they hold is what the input caused.
 */
#include "engine/scene/canvas_group.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "support/engine/recorder.h"
#include "support/engine/stage_test.h"

namespace lorvane {
namespace {

using testing::ElementsAre;

class Controls : public StageTest {
 protected:
  Controls() { control_->Add<HitArea>(); }

  TextField& AddField() {
    SceneObject& text = control_->AddChild("text").Stretch();
    return control_->Add<TextField>(TextField::Parts{text.Add<Label>().SetAlignment(anchor::Left),
                                                     text.AddChild("caret").SetSize({4, 50}).Add<Image>()});
  }

  // Centred on the origin, it spans x from -200 to 200 and y from -50 to 50; the points pressed
  // below depend on this.
  Ref<SceneObject> control_ = Root().AddChild("control").SetSize({400, 100});
};

TEST_F(Controls, AButtonClicksOnlyWhenReleasedOnItWhileAllowed) {
  Button& button = control_->Add<Button>();
  const Recorder clicks(button.OnClickAsObservable());

  Press({0, 0});
  EXPECT_EQ(button.State(), SelectionState::Pressed);
  Release();
  EXPECT_EQ(clicks.Count(), 1);

  Drag({0, 0}, {0, 300});
  EXPECT_EQ(button.State(), SelectionState::Normal);
  button.SetInteractable(false);
  Tap(control_);
  EXPECT_EQ(button.State(), SelectionState::Disabled);
  button.SetInteractable(true);
  Root().Add<CanvasGroup>().SetInteractable(false);
  Tap(control_);
  EXPECT_EQ(clicks.Count(), 1);

  control_->DestroyNow();
  EXPECT_TRUE(clicks.Completed);
}

TEST_F(Controls, AToggleFlipsItsMark) {
  SceneObject& mark = control_->AddChild("mark");
  Toggle& toggle = control_->Add<Toggle>(mark);
  const Recorder values(toggle.OnValueChanged());
  Tap(control_);
  EXPECT_TRUE(mark.IsActive());
  toggle.SetOnWithoutNotify(false);
  EXPECT_FALSE(mark.IsActive());
  EXPECT_THAT(values.Values, ElementsAre(true));
}

TEST_F(Controls, ASliderJumpsToAPressAndKeepsItsGripOnTheHandle) {
  Slider& slider = control_->Add<Slider>(control_->AddChild("handle")).SetRange(10, 50);
  // The press is 300 of 400 along the track, so the value is 10 + 0.75 * 40 = 40.
  Tap(Vec2{100, 0});
  EXPECT_FLOAT_EQ(slider.Value(), 40);
  // Gripped 30 off its centre, the handle moves by the drag of -100, a quarter of the range, from
  // 40 to 30. Jumping to the pointer would give 33.
  Drag({130, 0}, {30, 0});
  EXPECT_FLOAT_EQ(slider.Value(), 30);
  Drag({0, 0}, {-500, 0});
  EXPECT_FLOAT_EQ(slider.Value(), 10);
}

TEST_F(Controls, AFieldEditsByLettersWithinItsLimit) {
  TextField& field = AddField().SetCharacterLimit(6);
  Send(TextEntered{"deaf"});
  Tap(control_);
  Send(TextEntered{"é\ntés"});
  // The line break was dropped, leaving étés. It loses its second é to Left and Backspace, then
  // its first to Home and Delete.
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete}) Send(KeyStruck{key});
  EXPECT_EQ(field.Text(), "ts");
  // The limit counts UTF-16 units: a fox takes two, so 🦊abts already fills six and the second fox
  // is left out.
  Send(TextEntered{"🦊ab🦊"});
  EXPECT_EQ(field.Text(), "🦊abts");
}

TEST_F(Controls, AFieldGivesTheKeyboardBackHoweverTheEditEnds) {
  TextField& field = AddField().SetText("Ada");
  Recorder submitted(field.OnSubmit());
  Recorder ended(field.OnEndEdit());
  const struct {
    std::function<void()> End;
    std::size_t Submits, Ends;
  } ways[] = {
      {[&] { Send(KeyStruck{Key::Enter}); }, 1, 1},
      {[&] { Tap(Vec2{0, 500}); }, 0, 1},
      {[&] { field.SetInteractable(false); }, 0, 1},
      {[&] { control_->Destroy(); }, 0, 0},
  };
  // Destroy has to be the last way, as no later round could select the field again.
  for (const auto& way : ways) {
    field.SetInteractable(true);
    field.Select();
    EXPECT_TRUE(GetStage().GetInput().WantsTextInput());
    way.End();
    StepFrames();
    EXPECT_FALSE(GetStage().GetInput().WantsTextInput());
    EXPECT_EQ(submitted.Take().size(), way.Submits);
    EXPECT_EQ(ended.Take().size(), way.Ends);
  }
}

}  // namespace
}  // namespace lorvane
