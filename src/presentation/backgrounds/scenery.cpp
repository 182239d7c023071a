/*
 * Dresses a landscape with moving decorations chosen by its address. AddScenery looks the address
 * up in Sceneries, lays a frame of the drawing's size over the picture and hands it, wrapped in a
 * Canvas, to the function it found. LandscapeFrame scales that frame to cover the screen, so the
 * functions can place things in the drawing's units. Components set up there do the moving. The
 * mist also needs its timeline among the assets, which SceneryTimelines puts there under the
 * address that Mist refers to.
 */
#include "presentation/backgrounds/scenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/animation/timeline_player.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/line.h"
#include "presentation/decor/fade_sprites.h"
#include "presentation/decor/line_between_points.h"
#include "presentation/decor/move_along_line.h"
#include "presentation/decor/point_to_point_mover.h"
#include "presentation/decor/rope_swing_manager.h"
#include "presentation/decor/sprite_alpha_fade_loop.h"
#include "presentation/decor/witch_fly_movement.h"
#include "presentation/edition/referenced_loaders.h"
#include "presentation/kit/look.h"

namespace lorvane::presentation {
namespace {

// Where a landscape is drawn, and what it is drawn with.
struct Canvas {
  SceneObject& Frame;
  Pictures& Art;

  SceneObject& Point(std::string name, float x, float y) const {
    return Frame.AddChild(std::move(name)).SetSize(Vec2{0}).SetPosition(LandscapeFrame::At(x, y));
  }
  Image& Picture(SceneObject& parent, std::string name, std::string_view address) const {
    return parent.AddChild(std::move(name)).Add<Image>(Art.Get(address)).SetNativeSize();
  }
  Image& Picture(std::string name, std::string_view address, float x, float y, float scale = 1) const {
    Image& image = Picture(Frame, std::move(name), address);
    image.Object().SetPosition(LandscapeFrame::At(x, y)).SetScale(scale);
    return image;
  }
};

// X and Y are in the drawing's units, with Y counted down from the top, and Scale multiplies the
// picture's native size.
struct Spot {
  float X, Y, Scale;
};

constexpr Seconds MistTime{6};

// Keeps its object's origin at the top edge of what the window shows of the landscape: a wide window crops
// the picture's top and bottom, and what hangs from the top of the screen must come down with the edge.
class UnderTheTopEdge final : public Component {
 private:
  void Awake() override {
    GetStage()->GetScreen().Changed().Subscribe([this] { Follow(); }).AddTo(Disposable);
    Follow();
  }
  void Follow() {
    const Vec2 screen = GetStage()->GetScreen().WorldRect().Size();
    const Vec2 cover = screen / LandscapeFrame::Size;
    // The height of the drawing that the screen shows. At 1920 by 1080 the cover is 0.8 by 0.5625,
    // so 1080 / 0.8 = 1350 of the 1920 are shown and the object moves down by (1920 - 1350) / 2 =
    // 285. At 1080 by 1920 the cover is 0.45 by 1, the full 1920 are shown and it stays at 0.
    const float shown = screen.y / std::max(cover.x, cover.y);
    Object().SetPosition({0, -std::max(0.f, (LandscapeFrame::Size.y - shown) / 2)});
  }
};

// Stars or snowflakes that come and go, each in its own time.
void Twinkle(const Canvas& canvas, std::string_view address, std::span<const Spot> spots) {
  int index = 0;
  for (const auto& [x, y, scale] : spots) {
    Image& star = canvas.Picture("twinkle_" + std::to_string(++index), address, x, y, scale);
    star.Object().Add<SpriteAlphaFadeLoop>(SpriteAlphaFadeLoop::Settings{.TargetRenderer = star,
                                                                         .StartAlphaPercent = 15,
                                                                         .EndAlphaPercent = 100,
                                                                         .Duration = 1.4f,
                                                                         .PauseBetweenFades = 2.5f,
                                                                         .MaxStartDelay = 5});
  }
}

// Banks of mist that thicken and thin over the hills, slowly, with a rest when they are gone.
void Mist(const Canvas& canvas, std::span<const Spot> banks) {
  // One parent for the banks, so that a single fade and a single player serve them together.
  SceneObject& mist = canvas.Frame.AddChild("mist");
  int index = 0;
  for (const auto& [x, y, scale] : banks) {
    canvas.Picture(mist, "bank_" + std::to_string(++index), "scenery/mist")
        .Object()
        .SetPosition(LandscapeFrame::At(x, y))
        .SetScale(scale);
  }
  mist.Add<FadeSprites>();
  TimelinePlayer& player = mist.Add<TimelinePlayer>().PlayWhenEnabled(WrapMode::Loop);
  // The address reads like that of the banks' picture, but here it names a timeline.
  mist.Add<ReferencedTimelineHolder>(player, std::string(SceneryTimelines::Mist));
}

void Halloween(const Canvas& canvas) {
  static constexpr std::array stars{Spot{-470, 240, 0.8f}, Spot{-250, 660, 0.6f}, Spot{90, 640, 0.9f},
                                    Spot{440, 230, 0.7f},  Spot{-400, 540, 0.6f}, Spot{500, 600, 0.8f}};
  Twinkle(canvas, "scenery/twinkle", stars);
  // Across the top of the moon, and back after a rest out of sight on a screen that stands upright.
  Image& witch = canvas.Picture("witch", "scenery/witch", -660, 800);
  // TravelDistance is twice 660, the distance of the start from the middle. An upright 1080 by
  // 1920 screen shows x from -540 to 540, which leaves the start at -660 outside by 120.
  witch.Object().Add<WitchFlyMovement>(WitchFlyMovement::Settings{
      .TravelDistance = 1320, .MoveSpeed = 110, .WaitMin = 5, .WaitMax = 11, .VerticalAmplitude = 70});

  static constexpr std::array banks{Spot{-300, 1130, 1}, Spot{420, 1480, 1.2f}};
  Mist(canvas, banks);
}

// The flakes are centred within 480 of the middle, so an upright 1080 by 1920 screen, which shows
// 540 to each side, keeps them in view.
void Winter(const Canvas& canvas) {
  static constexpr std::array flakes{Spot{-460, 230, 0.9f}, Spot{-250, 560, 0.7f}, Spot{60, 640, 0.6f},
                                     Spot{330, 260, 1.0f},  Spot{480, 640, 0.7f},  Spot{-90, 680, 0.5f}};
  Twinkle(canvas, "scenery/snowflake", flakes);
}

// A garland strung under the top of the screen, baubles swinging from it and a light running along it.
void Christmas(const Canvas& sky) {
  // The line, the knots and the light's first position share these values, so a change here moves
  // them together.
  static constexpr float Left = -620, Right = 620, Top = 150, Sag = 70;
  SceneObject& edge = sky.Frame.AddChild("top").SetSize(Vec2{0});
  edge.Add<UnderTheTopEdge>();
  // The same pictures on another frame: what is drawn on this one moves with the screen's edge,
  // while the stars at the end go on the sky and stay with the landscape.
  const Canvas canvas{edge, sky.Art};
  SceneObject& a = canvas.Point("garland_a", Left, Top);
  SceneObject& b = canvas.Point("garland_b", Right, Top);
  auto& garland = canvas.Frame.AddChild("garland").Add<LineBetweenPoints>(
      LineBetweenPoints::Settings{.PointA = a,
                                  .PointB = b,
                                  .StartColor = look::ConfirmLip,
                                  .EndColor = look::Confirm,
                                  .Width = 12,
                                  .PointCount = 24,
                                  .CurveAmount = Sag,
                                  .CurveDirection = {0, -1}});

  std::vector<RopeSwingManager::Rope> ropes;
  static constexpr std::array<std::pair<float, std::string_view>, 4> baubles{{{0.12f, "scenery/bauble_red"},
                                                                              {0.24f, "scenery/bauble_gold"},
                                                                              {0.76f, "scenery/bauble_teal"},
                                                                              {0.88f, "scenery/bauble_red"}}};
  int index = 0;
  for (const auto& [t, address] : baubles) {
    const std::string name = "bauble_" + std::to_string(++index);
    // A parabola that adds nothing at the ends and the full Sag in the middle, so the knots sit on
    // the garland only while it bends the same way. For t = 0.12, x is -620 + 0.12 * 1240 = -471.2
    // and y is 150 + 70 * 4 * 0.12 * 0.88, about 179.6.
    const float x = std::lerp(Left, Right, t), y = Top + Sag * 4 * t * (1 - t);
    SceneObject& anchor = canvas.Point(name + "_knot", x, y);
    SceneObject& hanging = canvas.Point(name, x, y + 15);
    hanging.SetScale(0.75f);
    Image& ball = canvas.Picture(hanging, "ball", address);
    // Hangs by its cap.
    ball.Object().SetPosition({0, -ball.Object().Size().y / 2});
    // A child of the frame and not of the hanging object, so the scale of 0.75 does not apply to
    // it.
    Line& string = canvas.Frame.AddChild(name + "_string").Add<Line>(3.f);
    string.SetColor(look::CreamLip);
    // The index runs from 1 to 4 here, which gives periods of 3.7, 4.2, 3.2 and 3.7, so neighbours
    // do not swing in step.
    ropes.push_back({.Anchor = anchor,
                     .HangingObject = hanging,
                     .LineRenderer = string,
                     .SwingAngleDegrees = 7,
                     .SwingPeriod = 3.2f + 0.5f * static_cast<float>(index % 3)});
  }
  canvas.Frame.AddChild("ropes").Add<RopeSwingManager>(std::move(ropes), RopePhysics{.SegmentCount = 6});

  Image& light = canvas.Picture("light", "scenery/light", Left, Top);
  light.Object().Add<MoveAlongLine>(
      MoveAlongLine::Settings{.Line = garland, .StartNormalized = 0.25f, .Duration = 7, .PauseDuration = 2});

  static constexpr std::array stars{Spot{-380, 520, 0.7f}, Spot{90, 560, 0.6f}, Spot{460, 470, 0.8f}};
  Twinkle(sky, "scenery/twinkle", stars);
}

// A balloon drifting slowly to and fro in the spare sky on the left.
void Balloon(const Canvas& canvas, float x, float y) {
  SceneObject& a = canvas.Point("balloon_a", x, y);
  // A smaller y is higher up: from (-430, 820) the other end is (-330, 780).
  SceneObject& b = canvas.Point("balloon_b", x + 100, y - 40);
  canvas.Picture("balloon", "scenery/balloon", x, y, 0.8f)
      .Object()
      .Add<PointToPointMover>(PointToPointMover::Settings{
          .PointA = a,
          .PointB = b,
          .Mode = MoveMode::PingPong,
          .Duration = 30,
          // Half the way drifting and half at rest, which also lets the screen stand still.
          .MoveCurve = KeyframeCurve{{0, 0}, {0.5f, 1, Ease::Smooth}, {1, 1}}});
}

using Dresser = std::function<void(const Canvas&)>;

// Built on the first call and shared from then on. The keys must equal the addresses in the
// theme's configuration exactly, since a landscape whose address is not listed is shown without
// scenery.
const std::vector<std::pair<std::string_view, Dresser>>& Sceneries() {
  static const std::vector<std::pair<std::string_view, Dresser>> sceneries{
      {"backgrounds/home_halloween", Halloween},
      {"backgrounds/home_winter", Winter},
      {"backgrounds/home_christmas", Christmas},
      {"backgrounds/home_summer", [](const Canvas& canvas) { Balloon(canvas, -430, 820); }},
      {"backgrounds/home_autumn", [](const Canvas& canvas) { Balloon(canvas, -430, 820); }},
  };
  return sceneries;
}

}  // namespace

void SceneryTimelines::OnInjected() {
  // Up in 6 seconds, down in 6 and gone for 6, so one round takes 18. It starts and ends at 0 and
  // so repeats without a jump. The clips target the object that plays them, which is why Mist puts
  // FadeSprites and the player on the same one.
  const Timeline mist = Timeline()
                            .Clip(Target::Self(), std::make_shared<FadeSpritesClip>(0, 0.6f), MistTime)
                            .Then()
                            .Clip(Target::Self(), std::make_shared<FadeSpritesClip>(0.6f, 0), MistTime)
                            .Then(MistTime);
  assets_->Add<Timeline>(std::string(Mist), std::make_shared<const Timeline>(mist));
}

void LandscapeFrame::Awake() {
  GetStage()->GetScreen().Changed().Subscribe([this] { Fit(); }).AddTo(Disposable);
  Fit();
}

// As the picture does: scaled to cover the screen, and centred on it.
void LandscapeFrame::Fit() {
  if (!GetStage()) return;
  const Vec2 cover = GetStage()->GetScreen().WorldRect().Size() / Size;
  // The larger ratio leaves no strip of the screen bare: 1080 by 1920 gives max(0.45, 1) = 1, and
  // 1920 by 1080 gives max(0.8, 0.5625) = 0.8.
  Object().SetScale(std::max(cover.x, cover.y));
}

void AddScenery(SceneObject& picture, std::string_view address, Pictures& pictures) {
  const auto found = std::ranges::find(Sceneries(), address, &std::pair<std::string_view, Dresser>::first);
  if (found == Sceneries().end()) return;
  // Fit divides the screen by this same size, so the two must agree.
  SceneObject& frame = picture.AddChild("scenery").SetIgnoresLayout().SetSize(LandscapeFrame::Size);
  frame.Add<LandscapeFrame>();
  found->second(Canvas{frame, pictures});
}

}  // namespace lorvane::presentation
