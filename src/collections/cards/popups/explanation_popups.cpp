/*
 * Builds the three popups that explain leaves and packs. The first two are overlays that lay
 * copies of board cells or of the header button over the originals, so that these stand out from
 * the dimmed screen; the third is an ordinary popup. The builders make only the fixed parts.
 * ConfigureExposer reads positions from the live board and header, so these must already be in
 * place when a step is displayed.
 */
#include "collections/cards/popups/explanation_popups.h"

#include "collections/cards/collection_alert_bubble.h"
#include "engine/assets/pictures.h"
#include "hud/header/header_exposer.h"
#include "hud/header/header_template.h"
#include "hud/wallet/wallet_behaviour.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/camera/synchronized_text.h"
#include "presentation/kit/board_look.h"

namespace lorvane::collections {
namespace {

using namespace presentation;
using navigation::PopupFlowToken;

// The explanation lies over the rack, and leaves the board and the header clear.
constexpr Vec2 NoteOffset{0, 220};
constexpr float NoteWidth = 880;
constexpr float NotePictureSide = 160;
// The leaf's share of the cell width: on a cell 100 wide it is 70.
constexpr float LeafShare = 0.7f;

// Returns its button.
ButtonPiece AddNote(const PopupFrame& popup, std::string_view picture, const Wording& text,
                    const Wording& caption) {
  const Box note = popup.Screen().Card("note").Width(NoteWidth).Pin(anchor::Bottom, NoteOffset);
  note.Picture(picture, NotePictureSide);
  note.Paragraph(text);
  return note.Button("continue", Tone::Confirm, caption);
}

CollectionExplanationStep0PopupFlowExposer BuildStep0(Kit& kit) {
  const PopupFrame popup = kit.Overlay();
  const Box cells = popup.Screen().Stack("cells").Cover();
  const auto button =
      AddNote(popup, "items/leaf", Text("Collection/Tutorial/Leaves"), Text("Common/Continue"));
  // The pointer starts hidden because there may be no cell to point at; ConfigureExposer shows it
  // with the first copy. In the next step it has a sure target and is visible from the start.
  return {{{popup}, button}, cells, popup.Screen().TutorialPointer().Hidden()};
}

CollectionExplanationStep1PopupFlowExposer BuildStep1(Kit& kit) {
  const PopupFrame popup = kit.Overlay();
  const auto wallet = hud::AddEventWalletButtonCopy(popup.Screen());
  const auto button = AddNote(popup, "collection/card_pack", Text("Collection/Tutorial/Pack"),
                              Text("Collection/Tutorial/Open"));
  return {{{popup}, button}, wallet, popup.Screen().TutorialPointer()};
}

navigation::CloseButtonPopupFlowExposer BuildStep2(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Collection/Title"));
  popup.Body().Picture("collection/card_pack").Glow();
  popup.Body().Paragraph(Text("Collection/Tutorial/More"));
  return {{popup}, popup.Body().Button("continue", Tone::Confirm, Text("Common/GotIt"))};
}

// Nothing for a cell that the board does not show.
std::optional<Rect> PlaceOf(const data::LevelData& level, data::Cell cell) {
  // Checked before the view is asked for, so that a cell outside the board's letters never reaches
  // GetLetterComponent.
  if (!level.HintData().GameboardLettersData.Contains(cell)) return std::nullopt;
  const Ref<data::IBoardCellView> view = level.GetLetterComponent(cell);
  // The view interface is cast to a Component to reach its scene object and rectangle. A null
  // view, or one that is not a Component, counts as having no place.
  const auto* component = view ? dynamic_cast<const Component*>(view.Get()) : nullptr;
  return component ? std::optional(component->Object().WorldRect()) : std::nullopt;
}

void AddCellCopy(const Box& parent, data::Cell cell, const Rect& place) {
  const Vec2 size = place.Size();
  // Drawn as the board draws a hidden cell, but opaque, since it lies over the dim.
  const Box copy = parent.Stack(fmt::format("{}_{}", cell.x, cell.y)).On(CellStyle(look::Cream, size.x));
  copy.Picture("items/leaf", size.x * LeafShare);
  // The place was measured in world space, so its centre is converted to the parent's space before
  // pinning.
  copy.Size(size.x, size.y).Pin(anchor::Center, parent.Object().ToLocal(place.Center()));
}

}  // namespace

Observable<Unit> CollectionExplanationStep0PopupFlowEntity::DisplayPopup(const data::LevelData& level) {
  // Has to be stored before the popup is displayed, because ConfigureExposer reads it from there.
  levelData_ = level;
  return DisplayAndGetClosedStream();
}

void CollectionExplanationStep0PopupFlowEntity::ConfigureExposer(PopupFlowToken, ExposerType& exposer) {
  // Without a level the step still opens, showing the note but no cells and no pointer.
  if (!levelData_) return;
  SceneObject& arrow = *exposer.currencyArrowTransform;
  for (const data::CellPosition stored : levelData_->SavedData().IncentiveCells()) {
    const data::Cell cell = stored.ToVector2Int();
    const std::optional<Rect> place = PlaceOf(*levelData_, cell);
    // A cell with no place gets neither a copy nor the pointer. With three incentive cells of
    // which the first is not shown, the second and third are copied and the pointer goes to the
    // second.
    if (!place) continue;
    AddCellCopy(exposer.gameboardCellParent, cell, *place);
    // The pointer's own active state records whether it has been placed, so later cells do not
    // move it.
    if (!arrow.IsActive()) arrow.SetActive(true).SetWorldPosition(place->Center());
  }
}

// Brings the copied button into step with the real one in the header: same animation phase, same
// value, and the pointer at the original's pivot. A tap on the copy presses the note's button, so
// both ways out close the popup along one path.
void CollectionExplanationStep1PopupFlowEntity::ConfigureExposer(PopupFlowToken, ExposerType& exposer) {
  const hud::HeaderButtonBehaviour& original = *header_->EventWalletButton;
  const hud::HeaderButtonBehaviour& copy = *exposer.eventButton;
  // Sets the bubble to 1 whatever its streams have counted so far, so that there is something to
  // point out; a later count from them replaces it.
  AddCollectionAlertBubble(*copy.Button(), *pictures_)->DisplayCount(1);
  copy.NotificationAnimation().Play(WrapMode::Loop);
  // Jumps to the time the original has reached, so that the two buttons move together instead of
  // the copy starting its loop afresh.
  copy.NotificationAnimation().Evaluate(original.NotificationAnimation().Time());
  exposer.arrowCollectionButtonRoot->SetWorldPosition(original.Pivot()->WorldPosition());
  // The copy shows what the header under the dim shows, so that it counts only as each leaf lands there.
  if (const auto counter = copy.Object().GetInChildren<hud::WalletBehaviour>()) {
    copy.Object().Add<presentation::SynchronizedText>(header_->EventWalletValue, counter->ValueLabel());
  }

  // A player may well tap what is pointed at.
  copy.OnClickAsObservable()
      .Subscribe([button = exposer.CloseButton] { button->Click(); })
      .AddTo(exposer.InstanceDisposable());
}

void CollectionExplanationPopupsInstaller(Container& container) {
  navigation::BindPopupFlowEntity<CollectionExplanationStep0PopupFlowEntity>(container, BuildStep0);
  navigation::BindPopupFlowEntity<CollectionExplanationStep1PopupFlowEntity>(container, BuildStep1);
  navigation::BindPopupFlowEntity<CollectionExplanationStep2PopupFlowEntity>(container, BuildStep2);
}

}  // namespace lorvane::collections
