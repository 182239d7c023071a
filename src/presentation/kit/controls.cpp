// Gauges, switches, sliders, text fields, tabs and lists.
#include <algorithm>

#include "engine/scene/canvas_group.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "presentation/controls/improved_slider.h"
#include "presentation/controls/improved_toggle.h"
#include "presentation/controls/tabs.h"
#include "presentation/graphics/filled_sliced_progress.h"
#include "presentation/graphics/polygon_round_corner_with_shadows.h"
#include "presentation/kit/gauge_fill.h"
#include "presentation/kit/pieces.h"
#include "presentation/kit/plate.h"

namespace lorvane::presentation {
namespace {

constexpr float GaugeHeight = 48;
// Darkens whatever it lies on, so that a track shows on cream and on sand alike.
constexpr PlateStyle TrackStyle{.Face = look::CreamLip.WithAlpha(0.45f), .Radius = look::PillRadius};

constexpr Vec2 SwitchSize{160, 88};
constexpr float KnobSize = 72;
constexpr float KnobShadow = 0.3f;
constexpr float SliderTrackHeight = 24;

constexpr PlateStyle FieldRim{.Face = look::CreamLip, .Radius = look::RowRadius};
constexpr float FieldRimWidth = 4;
constexpr Vec2 CaretSize{4, 56};

constexpr float TabHeight = 104;
constexpr float TabBarPadding = 8;
constexpr float TabCaptionSize = 38;

constexpr float RowGap = 20;

// A white knob on a rail whose ends are where the knob's middle stops.
Slider& AddSlider(const Box& control, float endMargin) {
  // The rail is the knob's range of travel, so each caller picks the margin that decides how near
  // the ends the knob comes.
  const Box rail = control.Stack("rail").Cover(Insets::Symmetric(endMargin, 0));
  const Box knob = rail.Stack("knob").Size(KnobSize).Pin(anchor::Center);
  knob.Object()
      .Add<PolygonRoundCornerWithShadows>(PolygonRoundCornerWithShadows::Shape{
          .RoundEdges = 1, .SizeShadow = {KnobShadow / 2, KnobShadow / 4, KnobShadow / 2, KnobShadow}})
      .SetColors(look::White, look::Cream, look::Shadow, look::Shadow.WithAlpha(0));
  // One unit larger than the knob on every side, 74 across, so that the white face laps over the
  // inner edge of the shadow shape beneath it.
  knob.Stack("face").On(Surface::White, look::PillRadius).Cover(Insets::All(-1));
  // Brings the height that catches the pointer up to TouchSize. The sum assumes a control as high
  // as SwitchSize.y, which both callers make.
  control.Object().Add<HitArea>().SetRaycastMargin(
      Insets::Symmetric(0, (look::TouchSize - SwitchSize.y) / 2));
  return control.Object().Add<Slider>(knob);
}

}  // namespace

// Starts empty and amber; the caller changes either through the piece it gets back.
GaugePiece Box::Gauge(std::string name) const {
  const Box track = Stack(std::move(name)).On(TrackStyle).Height(GaugeHeight).FillWidth();
  auto& fill = track.Child("fill").Cover().Object().Add<GaugeFill>();
  return GaugePiece(track, fill).Tinted(look::Amber).Filled(0);
}

Control<ImprovedToggle> Box::Switch(std::string name) const {
  const Box control = Stack(std::move(name)).Size(SwitchSize.x, SwitchSize.y);
  control.On({.Face = look::Disabled, .Radius = look::PillRadius});
  // Added before the slider so that the knob lies in front of it.
  const Box on = control.Child("on").Cover().On({.Face = look::Confirm, .Radius = look::PillRadius});
  // The margin of 44 lets the knob's middle travel from 44 to 116 of the 160. With a radius of 36
  // that leaves 8 free at each end, the same as above and below it. The type is written with
  // engine:: because inside Box the bare name is the method.
  engine::Slider& slider = AddSlider(control, SwitchSize.y / 2).SetJumpsToPress(false);
  return {control.Object(), control.Object().Add<ImprovedToggle>(
                                ImprovedToggle::Parts{.Slider = slider, .MaxValueBackground = on.Backing()})};
}

// Half a knob of margin makes the knob's edge, not its middle, stop at the end of the track. The
// snapping step is one whole unit as a share of the range: a max of 5 gives 0.2. A max below 1
// counts as 1, which also keeps a max of 0 from dividing by zero.
Control<ImprovedSlider> Box::Slider(std::string name, float max) const {
  const Box control = Stack(std::move(name)).Height(SwitchSize.y).FillWidth();
  control.Child("track").On(TrackStyle).Height(SliderTrackHeight).FillWidth();
  engine::Slider& slider = AddSlider(control, KnobSize / 2).SetRange(0, max);
  return {control.Object(), control.Object().Add<ImprovedSlider>(ImprovedSlider::Settings{
                                .Slider = slider, .SnappingPercentage = 1 / std::max(max, 1.f)})};
}

Control<TextField> Box::TextField(std::string name, const Wording& placeholder) const {
  const Box rim = Child(std::move(name)).On(FieldRim).Height(look::TouchSize).FillWidth();
  // No HitArea is added to the field, so the rim's plate has to catch the pointer itself.
  rim.Backing()->SetRaycastTarget();
  // The paper lies 4 inside the rim and its radius is 4 smaller, so the outline has the same width
  // round the corners as along the sides.
  rim.Child("paper").On(Surface::White, look::RowRadius - FieldRimWidth).Cover(Insets::All(FieldRimWidth));
  const Box window = rim.Child("window").Cover(Insets::Symmetric(3 * look::Step, 0));
  window.Object().Add<Mask>();

  const LabelPiece hint = window.Line(placeholder).Named("placeholder").Tinted(look::Disabled);
  const LabelPiece text = window.Line("text");
  hint.Aligned(anchor::Left).Cover();
  // A Line shrinks to fit by default. Typed text keeps its size instead and runs on past the
  // window, where the mask cuts it off.
  text.Aligned(anchor::Left).Cover()->SetShrinkToFit(0).SetEllipsis(false);
  // A child of the text, so that it moves along when the text does.
  Image& caret = text.Object().AddChild("caret").SetSize(CaretSize).Add<Image>(look::Teal);

  auto& field = rim.Object().Add<engine::TextField>(engine::TextField::Parts{text, caret, hint});
  // The lambda may hold the field by reference because the subscription is disposed of with the
  // field. SetStyle replaces the whole style, so the radius has to be given again with the new
  // colour.
  field.StateChanged()
      .Subscribe([plate = Ref<Plate>(rim.Backing()), &field](SelectionState) {
        plate->SetStyle({.Face = field.IsFocused() ? look::Teal : FieldRim.Face, .Radius = FieldRim.Radius});
      })
      .AddTo(field.Disposable);
  return {rim.Object(), field};
}

// With a height of 104 and a padding of 8, the tabs inside are 88 high. The gap is 0 so that
// neighbouring tabs leave no dead strip between them.
Box Box::TabBar(std::string name) const {
  return Row(std::move(name))
      .On(Surface::Sand, look::PillRadius)
      .Padding(TabBarPadding)
      .Gap(0)
      .Height(TabHeight)
      .FillWidth();
}

// Builds the tab twice, as two rows that cover each other, and TabButton gets both to switch
// between. The caption exists in each row, so code that changes its text has to change both.
Control<TabButton> Box::Tab(std::string name, const Wording& caption) const {
  const Box tab = Stack(std::move(name)).Grow().FillHeight();
  const auto side = [&](std::string sideName) {
    return tab.Row(std::move(sideName)).Padding(Insets::Symmetric(look::Step, 0)).Cover();
  };
  const Box unselected = side("unselected").Inked(look::Teal);
  const Box selected = side("selected").On(Surface::Highlight, look::PillRadius).Hidden();
  for (const Box& each : {unselected, selected}) each.Line(caption).Sized(TabCaptionSize).Named("caption");
  return {tab.Object(), tab.Object().Add<TabButton>(tab.Tappable(), selected, unselected)};
}

Control<TabWindow> Box::AsTabPage() const {
  return {FillWidth().FillHeight().Object(), Object().Add<TabWindow>()};
}

ScrollPiece Box::ScrollList(std::string name) const {
  SceneObject& viewport = AddViewport(std::move(name));
  auto& view = viewport.Add<ScrollView>();
  // The scroll view brings its own content object; wrapping it in a Box gives it this box's
  // pictures and ink. AsLine sets the usual gap, which RowGap then replaces.
  const Box content = Box(view.Content(), *pictures_, ink_).AsLine(Axis::Vertical);
  return {viewport, view, content.Gap(RowGap).Align(anchor::Top)};
}

SceneObject& Box::AddViewport(std::string name) const {
  return Child(std::move(name)).FillWidth().FillHeight().Object();
}

// Call it once the adapter is on its object, as List does: the mask is looked up there and must
// exist.
void Box::Dress(RecyclingList& list) {
  list.SetSpacing(RowGap);
  // Rows slide out of sight behind a pinned row's round corners, not past them.
  list.Object().Get<Mask>()->SetCornerRadius(look::RowRadius);
}

GaugePiece GaugePiece::Filled(float amount) const {
  component_->SetFillAmount(amount);
  return *this;
}

GaugePiece GaugePiece::Tinted(Color color) const {
  component_->SetColor(color);
  return *this;
}

// The progress is added at the first request and shared by later ones. It starts from the amount
// the gauge shows now, so the first animation does not set out from some other value.
Ref<FilledSlicedProgress> GaugePiece::Progress() const {
  if (const Ref<FilledSlicedProgress> progress = Object().Get<FilledSlicedProgress>()) return progress;
  auto& progress = Object().Add<FilledSlicedProgress>(component_);
  progress.SetValues(component_->FillAmount());
  return progress;
}

LabelPiece GaugePiece::AddCaption(const Wording& wording) const {
  return track_.Line(wording).Sized(look::CaptionSize).Cover();
}

// The fraction serves as the x of an anchor point, so 0.25 lies a quarter of the way along. The
// marker stays there when the gauge fills.
Box GaugePiece::AddMarker(float fraction, std::string name) const {
  return track_.Stack(std::move(name)).Straddle({fraction, anchor::Center.y});
}

}  // namespace lorvane::presentation
