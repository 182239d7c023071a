/*
 * Lets the player pick an emblem from a grid in a popup. Display stores the current id as the
 * popup's data, and ConfigureExposer makes a cell for each configured emblem and marks that id.
 * Taps change only the exposer's selection, which LivingLoop writes back when the popup is
 * confirmed. Display answers with an empty string when the id is the same as before, whether it
 * was confirmed or left by going back.
 */
#include "screens/teams/emblems/team_emblem_choice_popup.h"

#include "presentation/kit/kit.h"
#include "screens/teams/emblems/emblem_asset_reference_dictionary.h"

namespace lorvane::screens {
namespace {

// However many emblems there are, they keep to this.
constexpr Vec2 EmblemsArea{760, 760};
constexpr float CellSize = 176;
constexpr float EmblemSize = 148;

// Its pictures cover it, so that they shrink with it when there are many emblems to fit.
TeamEmblemExposer AddEmblemCell(const presentation::Box& grid) {
  const auto cell = grid.Stack().Size(CellSize);
  // The margin centres the picture in its cell: (176 - 148) / 2 = 14 on each side.
  constexpr Insets EmblemMargins = Insets::All((CellSize - EmblemSize) / 2);
  // Initialisers run in the order written, so the selection is added first, beneath the picture,
  // and the gold last, above it.
  return {.Button = cell.Tappable(),
          .Selection = AsEmblem(cell.Slot("selection", CellSize).Cover()),
          .Emblem = AsEmblem(cell.Slot("picture", EmblemSize).Cover(EmblemMargins)),
          .Gold = AsEmblem(cell.Slot("gold", EmblemSize).Cover(EmblemMargins))};
}

}  // namespace

void TeamEmblemExposer::SetEmblem(EmblemAssetReferenceDictionary& pictures, std::string emblemId,
                                  bool isGold) {
  // The argument is moved from here, so the lines below have to use Id.
  Id = std::move(emblemId);
  Button->Object().SetName(Id);
  Emblem->SetPicture(pictures.GetAssetReferenceSpriteARC(Id));
  Selection->SetPicture(pictures.GetSelectionAssetReferenceSpriteARC());
  Gold->SetPicture(isGold ? pictures.GetGoldAssetReferenceSpriteARC() : nullptr);
}

void TeamEmblemChoicePopupFlowExposer::Select(const std::string& emblemId) {
  SelectedEmblemId = emblemId;
  // An id that no cell has leaves every cell unmarked but is still kept, so confirming it counts
  // as no change.
  for (const TeamEmblemExposer& emblem : Emblems) emblem.Select(emblem.Id == emblemId);
}

Observable<std::string> TeamEmblemChoicePopupFlowEntity::Display(std::string emblemId) {
  return emblemIds_.WhenClosed(emblemIds_.Add(emblemId)).Select([emblemId](const std::string& chosen) {
    return chosen == emblemId ? std::string() : chosen;
  });
}

void TeamEmblemChoicePopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken token,
                                                       TeamEmblemChoicePopupFlowExposer& exposer) {
  for (const auto& emblem : configuration_->Emblems) {
    TeamEmblemExposer& cell = exposer.Emblems.emplace_back(exposer.AddEmblem());
    cell.SetEmblem(*pictures_, emblem.Id);
    // The handler copies the id and refers to the exposer, whose InstanceDisposable ends it.
    cell.Button->OnClickAsObservable()
        .Subscribe([&exposer, id = emblem.Id] { exposer.Select(id); })
        .AddTo(exposer.InstanceDisposable());
  }
  // Comes after the loop, because Select marks only the cells that exist already.
  exposer.Select(emblemIds_.GetConfigureData(token));
}

Task<> TeamEmblemChoicePopupFlowEntity::LivingLoop(Ref<TeamEmblemChoicePopupFlowExposer> exposer,
                                                   navigation::PopupFlowToken token, CancellationToken) {
  const Ref<Button> choice = co_await WaitForButtonOrBack(token, {exposer->CloseButton});
  // No button means that the player went back. The data then keeps the id that Display put in.
  if (choice) emblemIds_.UpdateData(token, exposer->SelectedEmblemId);
  co_await Close(token);
}

TeamEmblemChoicePopupFlowExposer BuildEmblemChoicePopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Team/EmblemTitle"));
  const auto grid = popup.Body().Tiles(EmblemsArea, "emblems");
  return {{popup},
          [grid] { return AddEmblemCell(grid); },
          popup.Body().Button("ok", presentation::Tone::Confirm, Text("Common/OK"))};
}

}  // namespace lorvane::screens
