/*
 * Shows a button's pressed and disabled states by moving, shrinking, greying or fading what the
 * object already has. AddButtonTo puts the look on the object together with a button and five
 * clips, and each clip drives SetPress and then SetDisabled. Both setters remember the last state
 * and do nothing when it is unchanged, so clips may call them on every frame. Fading alone waits
 * for drawing, where Modify applies it.
 */
#include "presentation/kit/button_look.h"

#include <cmath>
#include <utility>

#include "engine/ui/layout_group.h"
#include "presentation/controls/button_legacy_transition.h"
#include "presentation/kit/plate.h"

namespace lorvane::presentation {
namespace {

constexpr float PressedScale = 0.97f;
constexpr float DisabledAlpha = 0.5f;

}  // namespace

Button& ButtonLook::AddButtonTo(SceneObject& object) {
  object.Add<HitArea>();
  const Ref<ButtonLook> self = object.Add<ButtonLook>();
  ClipPlayer& player = object.Add<ClipPlayer>();
  const auto clip = [&](const char* name, float fromPress, float toPress, bool disabled) {
    const auto show = [self, disabled](float press) {
      self->SetPress(press);
      self->SetDisabled(disabled);
    };
    player.Add(name, Timeline().Drive(show, fromPress, toPress, look::PressTime, Ease::Decelerate));
    return AnimationData{player, name};
  };
  // The clips that run from 0 to 0 hold the button at rest; they are there to set the disabled
  // state.
  return object.Add<ButtonLegacyTransition>(ButtonLegacyTransition::Clips{
      .Normal = clip("normal", 0, 0, false),
      .Pressed = clip("pressed", 0, 1, false),
      .CancelledPress = clip("cancelledPress", 1, 0, false),
      .Disabled = clip("disabled", 0, 0, true),
      .Clicked = clip("clicked", 1, 0, false),
  });
}

// Works with the change since the last call, because the padding belongs to whoever built the
// button. Going from 0 to 0.5 and on to 1 adds half of PressDepth twice, and going back to 0 takes
// it all off again.
void ButtonLook::SetPress(float press) {
  const float sinking = (press - std::exchange(press_, press)) * look::PressDepth;
  if (sinking == 0) return;

  const Ref<Plate> plate = Object().Get<Plate>();
  const Ref<LayoutGroup> content = Object().Get<LayoutGroup>();
  // Sinking needs a plate with a lip and a layout whose padding can shift. Without them the object
  // shrinks: half a press gives a scale of 0.985.
  if (!plate || !content || plate->Style().LipDepth == 0) {
    Object().SetScale(std::lerp(1.f, PressedScale, press));
    return;
  }
  plate->SetSink(press * look::PressDepth);
  // Top gains what Bottom loses, so the content moves down with the face while the total padding,
  // and so the button's size, stays the same.
  Insets padding = content->Padding();
  padding.Top += sinking;
  padding.Bottom -= sinking;
  content->SetPadding(padding);
}

void ButtonLook::SetDisabled(bool disabled) {
  const bool greyed = disabled && Greys;
  if (std::exchange(greyed_, greyed) == greyed) return;
  // A coloured button turns grey. That would muddy a pale one, which fades instead.
  const Ref<Plate> plate = Object().Get<Plate>();
  // White ink is the sign of a coloured face. A button without a plate, such as a link, counts as
  // pale and fades.
  const bool coloured = plate && plate->Style().Ink == look::White;
  if (plate) plate->SetGreyed(greyed && coloured);
  faded_ = greyed && !coloured;
  RequestRedraw();
}

void ButtonLook::Modify(DrawEffect& effect) const {
  if (faded_) effect.Alpha *= DisabledAlpha;
}

}  // namespace lorvane::presentation
