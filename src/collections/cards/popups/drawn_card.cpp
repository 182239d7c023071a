/*
 * Builds one card of an opened pack together with the animation that turns it over. AddDrawnCard
 * lays out the card, a glow behind it and the names below, then writes a timeline that narrows the
 * back to nothing, swaps the sides and widens the front. The caller receives that timeline
 * unplayed, resting on its first frame, and a toggle that enlarges the card.
 */
#include "collections/cards/popups/drawn_card.h"

#include "collections/cards/screen/card_face.h"
#include "engine/animation/tween.h"
#include "engine/text/localized_label.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/toggle.h"
#include "presentation/sound/play_sfx_behaviour.h"

namespace lorvane::collections {
namespace {

using namespace presentation;

constexpr float StampIconSide = 52;
constexpr float LightScale = 2.2f;
constexpr float LiftScale = 1.12f;
constexpr Seconds HalfTurn = 0.13s;
constexpr Seconds LightTime = 0.9s;
// No width at full height. Scaling to this and back out passes for a turn without any real
// rotation.
constexpr Vec2 EdgeOn{0, 1};

struct Stamp {
  std::string_view Picture;
  LocalizedString Caption;
};

// The order of the tests is the priority: a reward that both completes a card and is a duplicate
// gets the complete stamp. If none applies there is no stamp.
std::optional<Stamp> StampOf(const CollectibleReward& reward) {
  if (reward.IsUnlocked()) return Stamp{"collection/stamp_complete", Text("Collection/Stamp/Complete")};
  if (reward.IsDuplicate()) return Stamp{"collection/stamp_duplicate", Text("Collection/Stamp/Duplicate")};
  if (reward.IsNew()) return Stamp{"collection/stamp_new", Text("Collection/Stamp/New")};
  return std::nullopt;
}

Box AddStamp(const Box& card, const Stamp& stamp) {
  const Box pill = card.Pill(Surface::White, "stamp").Padding({.Left = look::Step / 2, .Right = look::Gap});
  pill.Picture(stamp.Picture, StampIconSide);
  pill.Line(stamp.Caption).Sized(look::CaptionSize).Named("caption");
  return pill.Straddle(anchor::Top);
}

Box AddNames(const Box& slot, const CollectibleReward& reward, float width) {
  const Box names = slot.Column("names").Gap(0);
  ShowText(*AddCardName(names, width + look::Gap, look::BodySize).Height(look::IconSize),
           reward.Collectible.Name);
  ShowText(*AddCardName(names, width + look::Gap, look::CaptionSize)
                .Height(look::BodySize)
                .Named("category")
                .Tinted(look::CreamLip),
           reward.Category.Name);
  return names;
}

// The hit area lets the card receive taps. The handler holds the object by reference, which works
// because its subscription belongs to the toggle on that same object.
Ref<Toggle> AddLift(const Box& card) {
  card.Object().Add<HitArea>();
  Toggle& lift = card.Object().Add<Toggle>();
  lift.OnValueChanged()
      .Subscribe([&object = card.Object()](bool lifted) {
        Animate(Timeline().ScaleTo(object, lifted ? LiftScale : 1, look::PopupInTime, Ease::OutBack));
      })
      .AddTo(lift.Disposable);
  return lift;
}

}  // namespace

DrawnCard AddDrawnCard(const Box& parent, const CollectibleReward& reward, float width) {
  const Box slot = parent.Column(reward.Collectible.Id).Gap(0);
  const CardFace face(slot, "card", width);
  face.SetCard(reward.Collectible, /*inColour=*/true);
  const auto light =
      face.Whole.Picture("effects/glow", width * LightScale).Tinted(look::Gold).Pin(anchor::Center);
  // The glow was added last and would cover the card; as first child it is drawn behind. It shows
  // around the edges because it is 2.2 times as wide.
  light.Object().SetSiblingIndex(0);
  const Box names = AddNames(slot, reward, width);

  Timeline reveal;
  // The back narrows for 0.13 s while the glow comes up. The sides swap while the card has no
  // width, so the change cannot be seen, and the front takes twice as long to open.
  reveal.Scale(face.Back, Vec2{1}, EdgeOn, HalfTurn, Ease::Accelerate).Fade(light, 0, 1, HalfTurn);
  reveal.Then()
      .Deactivate(face.Back)
      .Activate(face.Front)
      .Scale(face.Front, EdgeOn, Vec2{1}, 2 * HalfTurn, Ease::OutBack);
  reveal.Signal(SfxSignal(reward.IsUnlocked() ? Sfx::AddStar : Sfx::WordHint));
  reveal.Fade(names, 0, 1, 2 * HalfTurn).Fade(light, 1, 0, LightTime);
  if (reward.IsUnlocked()) reveal.Activate(face.Whole.SparkleBurst().Hidden());
  // Starts at 3 * 0.13 = 0.39 s, just as the front reaches full width.
  if (const auto stamp = StampOf(reward)) reveal.At(3 * HalfTurn).PopIn(AddStamp(face.Whole, *stamp));

  const DrawnCard card{slot, AddLift(face.Whole), {slot.Object(), std::move(reveal)}};
  // Applies the starting values now. Otherwise the names would be readable under a card that is
  // still face down.
  card.Reveal.EvaluateFirstFrame();
  return card;
}

}  // namespace lorvane::collections
