// Pictures, and the effects made of them.
#include "engine/assets/pictures.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui/particle_system.h"
#include "presentation/decor/play_animator_clip.h"
#include "presentation/decor/point_to_point_mover.h"
#include "presentation/decor/rotate.h"
#include "presentation/edition/referenced_sprite_holder.h"
#include "presentation/kit/in_front.h"
#include "presentation/kit/pieces.h"
#include "presentation/theme/thematized_behaviours.h"

namespace lorvane::presentation {
namespace {

constexpr std::string_view IconFolder = "icons/";
// A share of the portrait's side: at 200, the white rim is 8 wide.
constexpr float PortraitRim = 0.04f;

// As multiples of the picture's longer side.
constexpr float RaysScale = 1.65f;
constexpr float HaloScale = 1.4f;
constexpr float RaysSpeed = -14;
constexpr Color RaysColor = look::Gold.WithAlpha(0.5f);

constexpr float SpinnerSize = 112;
constexpr float SpinnerSpeed = -320;

constexpr float BreathPeak = 1.06f;
constexpr Seconds BreathTime{1.2};
constexpr Seconds BreathRest{6};
constexpr std::string_view BreathState = "Breathe";

// The fingertip as a fraction of a hand picture of 192 by 240: 68 from the left and 10 below the
// top, with y pointing up.
constexpr Vec2 Fingertip{68.f / 192, 1 - 10.f / 240};
constexpr Vec2 PointerNudge{20, -36};
constexpr float PointerNudgeSeconds = 0.55f;

// The last part of the address: "effects/rays" gives "rays". Without a slash, rfind returns npos,
// adding 1 wraps it to 0, and the whole address is kept.
std::string NameOf(std::string_view address) { return std::string(address.substr(address.rfind('/') + 1)); }

Control<ParticleSystem> AddParticles(SceneObject& parent, std::string name, ParticleSettings settings) {
  // Counted before the child is added, so systems added one after another to the same parent get
  // different seeds and do not move alike.
  const std::uint64_t seed = parent.Children().size();
  // Left out of the layout, so that an effect in a row or column does not push its neighbours
  // aside.
  SceneObject& object = parent.AddChild(std::move(name)).SetIgnoresLayout();
  settings.PlayOnEnable = true;
  return {object, object.Add<ParticleSystem>(std::move(settings), seed)};
}

// Size over a particle's life: from nothing to full at 30% of it, then back to nothing, so none
// pops in or out.
KeyframeCurve Twinkle() { return {{0, 0}, {0.3f, 1}, {1, 0}}; }

}  // namespace

Sprite Box::SpriteAt(std::string_view address) const { return pictures_->Get(address); }

// Takes the sprite's own size, width and height apart; the overload with a side makes it square.
PicturePiece Box::Picture(std::string_view address) const {
  const Sprite sprite = SpriteAt(address);
  const PicturePiece picture = Slot(NameOf(address), 0).Size(sprite.Size().x, sprite.Size().y);
  picture->SetSprite(sprite);
  return picture;
}

PicturePiece Box::Picture(std::string_view address, float side) const { return Picture(address).Size(side); }

// The slot starts with no sprite. The address goes to the holder as a name instead of being looked
// up here through SpriteAt().
PicturePiece Box::EditionPicture(std::string_view address, float side) const {
  const PicturePiece picture = Slot(NameOf(address), side);
  picture.Object().Add<ReferencedSpriteHolder>(picture,
                                               SpriteReference{.nameReference = std::string(address)});
  return picture;
}

PicturePiece Box::Icon(std::string_view address, float side) const {
  const PicturePiece icon = Picture(address, side);
  // The game's accent, which is the theme's to choose.
  return ink_ == look::Ink ? icon.FromTheme(ThemeColor::Teal) : icon.Tinted(ink_);
}

// An address such as "icons/star" is inked to match the box's text, while "coins/coin" keeps its
// own colours. Both are named "icon", so the object's name does not depend on the picture.
PicturePiece Box::AddSymbol(std::string_view address, float side) const {
  return (address.starts_with(IconFolder) ? Icon(address, side) : Picture(address, side)).Named("icon");
}

// The piece remembers this box as its parent, which Glow() needs to put the halo in the right
// place.
PicturePiece Box::Slot(std::string name, float side) const {
  SceneObject& object = Object().AddChild(std::move(name));
  return PicturePiece(object, object.Add<Image>(Sprite(), ImageType::Fit), *this).Size(side);
}

// The disc is the piece's object and the inset slot its image, so a new sprite leaves the rim
// alone. The parent is this box, not the disc, so Glow() surrounds the whole portrait.
PicturePiece Box::Portrait(std::string name, float side) const {
  const Box disc = Child(std::move(name)).On(Surface::White, look::PillRadius).Size(side);
  return {disc.Object(), disc.Slot("picture", side).Cover(Insets::All(side * PortraitRim)), *this};
}

PicturePiece Box::Spinner(std::string name) const {
  const PicturePiece spinner =
      Icon("effects/spinner", SpinnerSize).Named(std::move(name)).Pin(anchor::Center);
  spinner.Object().Add<Rotate>(SpinnerSpeed);
  return spinner;
}

// A single burst. Directions spread 45 to either side of 90, which is straight up; drag then slows
// the pieces and gravity brings them down.
Control<ParticleSystem> Box::Confetti(std::string name) const {
  return AddParticles(
      Object(), std::move(name),
      {.Picture = SpriteAt("effects/confetti"),
       .Colors = {look::Gold, look::Play, look::Confirm, look::Video, look::Alert, look::White},
       .BurstCount = 90,
       .Area = {320, 80},
       .Lifetime = {1.8f, 2.8f},
       .StartSize = {28, 48},
       .Speed = {900, 2600},
       .Direction = {45, 135},
       .Spin = {-420, 420},
       .Gravity = {0, -1300},
       .Drag = 2.2f});
}

Control<ParticleSystem> Box::SparkleBurst(std::string name) const {
  return AddParticles(Object(), std::move(name),
                      {.Picture = SpriteAt("effects/sparkle"),
                       .Colors = {look::Gold, look::Amber, look::White},
                       .BurstCount = 22,
                       .Lifetime = {0.6f, 1},
                       .StartSize = {40, 84},
                       .Speed = {500, 1300},
                       .Spin = {-120, 120},
                       .Drag = 4,
                       .SizeOverLife = Twinkle()});
}

// Runs on by itself. At 5 a second, each living about one second, some five sparkles show at a
// time.
Control<ParticleSystem> Box::Sparkles(Vec2 area, std::string name) const {
  return AddParticles(Object(), std::move(name),
                      {.Picture = SpriteAt("effects/sparkle"),
                       .Colors = {look::Gold, look::White},
                       .RatePerSecond = 5,
                       .Loop = true,
                       .Area = area,
                       .Lifetime = {0.8f, 1.3f},
                       .StartSize = {32, 64},
                       .SizeOverLife = Twinkle()});
}

// The tip is a point without size, and the hand's pivot is its fingertip, so pinning the returned
// piece to a target makes the finger touch it. The hand swings between that point and one 20 to
// the right and 36 below, and moving the tip takes both ends along.
PicturePiece Box::TutorialPointer(std::string name) const {
  const Box tip = Child(std::move(name)).Size(0).Pin(anchor::Center);
  tip.Object().Add<InFront>();
  const Box away = tip.Child("away").Size(0).Pin(anchor::Center, PointerNudge);
  const PicturePiece hand = tip.Picture("effects/hand");
  hand.Object().SetPivot(Fingertip).Add<PointToPointMover>(
      PointToPointMover::Settings{.PointA = away.Object(),
                                  .PointB = tip.Object(),
                                  .Mode = MoveMode::PingPong,
                                  .Duration = PointerNudgeSeconds});
  return {tip.Object(), hand, *this};
}

PicturePiece PicturePiece::Tinted(Color color) const {
  TintOverTheme(*component_, color);
  return *this;
}

PicturePiece PicturePiece::FromTheme(ThemeColor color) const {
  TintFromTheme(*component_, color);
  return *this;
}

PicturePiece PicturePiece::Breathing() const {
  // The rest comes first, so the picture stays still for six seconds before it swells to 1.06 of
  // its size.
  const Ref<Animator> animator = Object().Add<Animator>().WithState(
      BreathState, Timeline().At(BreathRest).Pulse(Object(), BreathPeak, BreathTime));
  Object().Add<PlayAnimatorClip>(animator, std::string(BreathState), true);
  return *this;
}

// Wraps the picture in a halo that takes its place in the parent. The size is read now, so set it
// before: a picture of 100 by 60 gets rays of 165 and a glow of 140, and a later change of size
// leaves them as they are.
PicturePiece PicturePiece::Glow() const {
  const Vec2 size = Object().Size();
  const float side = std::max(size.x, size.y);
  // The rays reach well beyond the picture: a margin keeps the brightest part off its neighbours.
  const Box halo = parent_.Stack("glow").Padding(look::Step);
  // Done while the picture is still in the parent, so the halo takes its place in a row or column
  // instead of landing at the end.
  halo.Object().SetSiblingIndex(Object().SiblingIndex());
  halo.Picture("effects/rays", side * RaysScale)
      .Tinted(RaysColor)
      .Pin(anchor::Center)
      .Object()
      .Add<Rotate>(RaysSpeed);
  halo.Picture("effects/glow", side * HaloScale).Tinted(RaysColor).Pin(anchor::Center);
  // Moved in last, after the rays and the glow, so that the picture is drawn over them.
  Object().SetParent(halo.Object());
  // The halo becomes the piece's object, so later calls that place or hide the piece act on
  // picture and glow together, while tints still reach the picture alone.
  return {halo.Object(), component_, parent_};
}

}  // namespace lorvane::presentation
