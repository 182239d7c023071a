/*
 * Builds the popup that announces a collection event, with a pack between two leaves, a countdown
 * and a play button, and binds it to an entity that takes its behaviour from the shared event
 * popup.
 */
#include "collections/cards/popups/event_popup.h"

#include "hud/events/event_behaviours.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::collections {
namespace {

using namespace presentation;

constexpr float LeafSide = 150;
constexpr float ClockSide = 40;

navigation::SimpleConfirmCancelPopupFlowExposer BuildEventPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Event/Leaf"));
  const Box body = popup.Body();
  const Box hero = body.Row("hero");
  hero.Picture("items/leaf", LeafSide);
  hero.Picture("collection/card_pack").Glow();
  // A negative x scale mirrors the second leaf, so that the pair frames the pack symmetrically.
  hero.Picture("items/leaf", LeafSide).Object().SetScale({-1, 1});
  body.Paragraph(Text("Collection/Event/Body"));

  const Box timer = body.Pill(Surface::Highlight, "timer");
  timer.Icon("icons/clock", ClockSide);
  timer.Object().Add<hud::WordGameTimeLeftBehaviour>(contracts::WordGameEventType::Collection,
                                                     timer.Line("time").Sized(look::CaptionSize),
                                                     hud::WordGameEventTimerLocalizationData::EndsIn());
  // Confirm first, then cancel: the frame's own close button serves as the refusal, so the body
  // needs no second button.
  return {{popup}, body.Button("confirm", Tone::Play, Text("Common/Play")), popup.CloseButton()};
}

}  // namespace

void CollectionEventPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<CollectionEventPopupFlowEntity>(container, BuildEventPopup);
}

}  // namespace lorvane::collections
