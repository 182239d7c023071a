/*
 * Builds the outer frame of popups and full-screen views, and the timelines that bring them in and
 * take them out. Frame puts a canvas and a timeline player on the screen's object and turns its
 * motion into clips: the fade works on that root, while scaling or sliding works on moving_. For a
 * popup moving_ is the whole screen, for a view the area inside the safe margins. Ornaments are
 * made hidden and shown by the entrance timeline, which gathers them when it is built, so Decorate
 * has to come before ViewIn.
 */
#include "presentation/kit/frames.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/scene/canvas.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/safe_area.h"
#include "engine/scene/screen.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "presentation/animation/playable_asset_data.h"
#include "presentation/decor/popup_decoration.h"
#include "presentation/kit/plate.h"
#include "presentation/kit/screen_fit.h"

namespace lorvane::presentation {
namespace {

constexpr float PopScale = 0.85f;
constexpr Vec2 SlideStart{0, -72};

constexpr float CardWidth = 880;
constexpr float WideCardWidth = engine::Screen::ReferenceSize.x - 2 * look::ScreenMargin;
constexpr float CardPadding = 56;
constexpr float NarrowPadding = 3 * look::Step;
// Under a ribbon, or beside a close button.
constexpr float HeadRoom = 104;
constexpr float RibbonOverhang = 72;
constexpr float BodyGap = 30;
constexpr float CloseDiameter = 100;
constexpr Vec2 CloseOffset{-28, -28};
// The shield still covers the screen while the popup is scaled down.
constexpr float ShieldMargin = 2000;

Box AddFitted(const Box& screen, std::string name) {
  // This area lies on the screen itself, so taps beside the card stop here instead of reaching
  // what is underneath.
  screen.Object().Add<HitArea>().SetRaycastMargin(Insets::All(ShieldMargin));
  const Box column = screen.Column(std::move(name)).Gap(BodyGap).Width(CardWidth).Pin(anchor::Center);
  // The room kept free above and below includes the 72 by which a ribbon may stand out over the
  // card's top.
  column.Object().Add<ScreenFit>(Insets::Symmetric(0, look::ScreenMargin + RibbonOverhang));
  return column;
}

// The lip is added at the bottom so that the content keeps equal distances within the card's face.
Insets CardInsets(float sides, float top) { return {sides, top, sides, sides + look::CardLip}; }

}  // namespace

Frame::Frame(const Box& screen, Motion motion)
    : screen_(screen), moving_(screen), canvas_(screen.Object().Add<Canvas>().WithCamera()), motion_(motion) {
  // Before any clip that brings a player of its own, which Clip would otherwise take for this one.
  Root().Add<TimelinePlayer>();
}

PlayableAssetData Frame::ViewIn() const { return Clip(InMotion()); }

PlayableAssetData Frame::ViewOut() const { return Clip(OutMotion()); }

// Finds the player that the constructor added. The timeline is built anew for each call and moved
// into the clip.
PlayableAssetData Frame::Clip(Timeline timeline) const {
  return {Root().GetOrAdd<TimelinePlayer>(), std::move(timeline)};
}

Timeline Frame::InMotion() const {
  Timeline motion;
  // An ornament wakes as the popup comes in, and so plays its entrance then: not while it is loaded, nor
  // while it waits out a delay.
  for (const auto& ornament : Root().GetAllInChildren<PopupDecorationContainerBehaviour>()) {
    if (!ornament->PopupDecoration) continue;
    // Held by Ref and tested when the signal fires, since the art may be gone by then.
    motion.Signal([art = Ref<SceneObject>(ornament->PopupDecoration->Object())](SceneObject&) {
      if (art) art->SetActive(true);
    });
  }
  const Seconds time = motion_ == Motion::Slide ? look::ViewTime : look::PopupInTime;
  // A pop fades in within half its time, so the card is solid while OutBack carries it past full
  // size and back. Motion::Fade has no second movement and takes the full time.
  motion.Fade(Root(), 0, 1, motion_ == Motion::Pop ? time / 2 : time);
  if (motion_ == Motion::Pop) motion.Scale(moving_, PopScale, 1, time, Ease::OutBack);
  if (motion_ == Motion::Slide) motion.Move(moving_, SlideStart, {0, 0}, time, Ease::OutCubic);
  return motion;
}

// Mirrors the entrance, but fades over the full time and eases without overshoot. Ornaments need
// no signal here, as they go with the root.
Timeline Frame::OutMotion() const {
  Timeline motion;
  const Seconds time = motion_ == Motion::Slide ? look::ViewTime : look::PopupOutTime;
  motion.Fade(Root(), 1, 0, time);
  if (motion_ == Motion::Pop) motion.Scale(moving_, 1, PopScale, time, Ease::Accelerate);
  if (motion_ == Motion::Slide) motion.Move(moving_, {0, 0}, SlideStart, time, Ease::Accelerate);
  return motion;
}

PopupFrame::PopupFrame(const Box& screen, const std::optional<Wording>& title)
    : Frame(screen, Motion::Pop), body_(AddFitted(screen, "card").On(Surface::Card)) {
  body_.Padding(CardInsets(CardPadding, title ? HeadRoom : CardPadding + look::Step));
  if (title) title_ = body_.Ribbon(*title);
}

PopupFrame::PopupFrame(const Box& screen) : Frame(screen, Motion::Fade), body_(AddFitted(screen, "body")) {}

// Throws for a popup made without a title, and names the popup so that the faulty call is easy to
// find.
LabelPiece PopupFrame::Title() const {
  if (!title_) throw std::logic_error("This popup has no title: " + Root().Name());
  return *title_;
}

ButtonPiece PopupFrame::CloseButton() const {
  // Changes the top and keeps the other sides as they are, so the button can be asked for before
  // or after Wide.
  Insets padding = body_.Object().Get<LayoutGroup>()->Padding();
  padding.Top = HeadRoom;
  return body_.Padding(padding)
      .RoundButton("close", "icons/close", CloseDiameter)
      .Straddle(anchor::TopRight, CloseOffset);
}

PopupFrame PopupFrame::Wide() const {
  // The top gets the full head room whether or not there is a title, since a wide card may have a
  // ribbon or a close button.
  body_.Width(WideCardWidth).Padding(CardInsets(NarrowPadding, HeadRoom));
  return *this;
}

Ornament PopupFrame::Decorate(MaskInteraction interaction, float reach) const {
  // The negative inset makes the holder larger than the card by reach on every side.
  const Box holder = body_.Stack("decoration").Cover(Insets::All(-reach));
  // The holder sorts it as soon as the popup is made; the trigger it sets then waits for the art to show.
  const Box art = holder.Stack("ornament").Cover().Hidden();
  // A canvas of its own lets the art sort behind or in front of the card; with the raycaster off
  // it takes no taps from the card.
  art.Object().Add<Canvas>().SetRaycasterEnabled(false);
  art.Object().Add<MaskInteractionParameters>();
  art.Object().Add<Animator>();
  if (interaction == MaskInteraction::Inside) art.Object().Add<Mask>(look::CardRadius);
  const Ref<PopupDecorationBehaviour> variant = art.Object().Add<PopupDecorationBehaviour>();
  // The card's own canvas sorts at 0 until the popup is placed: one step behind it or in front of it.
  const int depth = interaction == MaskInteraction::Outside ? -1 : 1;
  // The container sits on the holder, which stays active while the art is hidden, so InMotion can
  // find it. The trigger named here is the one that Appear ties its motion to.
  return {art, holder.Object().Add<PopupDecorationContainerBehaviour>(
                   variant, PopupDecorationSettings{.playOnTrigger = std::string(Ornament::Appearing),
                                                    .maskInteraction = interaction,
                                                    .depth = depth})};
}

const Ornament& Ornament::Appear(Timeline motion) const {
  art_.Object().Get<Animator>()->WhenTrigger(Appearing, std::move(motion));
  return *this;
}

ViewFrame::ViewFrame(const Box& screen)
    : Frame(screen, Motion::Slide), area_(screen.Stack("safe").Cover().Stack("area").Cover()) {
  // The outer box takes the safe area's insets. The inner one keeps the reference width, centred,
  // and stretches in height alone, so a wide screen does not pull the layout apart.
  area_.Object().StretchAlong(Axis::Vertical, anchor::Center.x, engine::Screen::ReferenceSize.x);
  area_.Object().Parent()->Add<SafeArea>();
  // Sliding the inner box leaves the safe area's insets untouched, and anything placed straight on
  // the screen fades without moving.
  moving_ = area_;
}

// Adds a new column on each call, as do both forms of Card, which build on it; call one of them
// once and keep the result.
Box ViewFrame::Body() const {
  return area_.Column("body")
      .Align(anchor::Top)
      .Cover({look::ScreenMargin, look::HeaderHeight, look::ScreenMargin, look::ScreenMargin});
}

Box ViewFrame::Card() const {
  return Body().Named("card").On(Surface::Card).Padding(CardInsets(NarrowPadding, NarrowPadding));
}

// Starts from the plain card and replaces its padding and position: the content begins 104 down,
// and the card itself 72 lower, so that the ribbon stays clear of the header.
Box ViewFrame::Card(const Wording& title) const {
  const Box card = Card().Padding(CardInsets(NarrowPadding, HeadRoom));
  card.Cover(
      {look::ScreenMargin, look::HeaderHeight + RibbonOverhang, look::ScreenMargin, look::ScreenMargin});
  card.Ribbon(title);
  return card;
}

}  // namespace lorvane::presentation
