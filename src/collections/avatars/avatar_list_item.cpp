/*
 * Builds one grid cell with all its possible layers, then shows it either as an avatar or as an
 * empty spacer. The layers are created once and only switched on and off, since the grid reuses
 * cells for other models. An avatar's look follows from three things in its model: whether it is
 * selected, its state and the number of pieces held.
 */
#include "collections/avatars/avatar_list_item.h"

#include <stdexcept>

#include "engine/ui/layout_element.h"
#include "presentation/graphics/filled_sliced_progress_with_text.h"
#include "presentation/kit/kit.h"
#include "presentation/kit/plate.h"

namespace lorvane::collections {
namespace {

using namespace presentation;

constexpr float DefaultHeight = 188;
constexpr float SpecialHeight = 220;
constexpr float TrophyHeight = 212;

constexpr float PortraitSize = 152;
// Negative insets enlarge a disc beyond the face: 152 + 2 * 10 = 172 across, which leaves a ring
// of 10 around the portrait.
constexpr Insets Ring = Insets::All(-10);
constexpr float MarkSize = 56;
constexpr float MarkIconSize = 36;
constexpr Vec2 MarkOffset{-16, -16};
constexpr Vec2 ProgressSize{136, 44};
constexpr float UnlockingVeil = 0.45f;

// Throws for None, so a model without a real category cannot be shown as an avatar.
float HeightOf(AvatarCategory category) {
  switch (category) {
    case AvatarCategory::Default: return DefaultHeight;
    case AvatarCategory::Special: return SpecialHeight;
    case AvatarCategory::Trophy: return TrophyHeight;
    case AvatarCategory::None: break;
  }
  throw std::out_of_range("modelAvatarCategory");
}

Box AddDisc(const Box& face, std::string name, Surface surface) {
  return face.Stack(std::move(name)).On(surface, look::PillRadius);
}

Box AddMark(const Box& parent, std::string name, Surface surface, std::string_view icon) {
  const Box mark = AddDisc(parent, std::move(name), surface).Size(MarkSize);
  mark.Icon(icon, MarkIconSize);
  return mark.Straddle(anchor::TopRight, MarkOffset);
}

}  // namespace

AvatarListItemExposer BuildAvatarListItem(Kit& kit) {
  const Box cell = kit.Stack().Height(DefaultHeight);
  const Box face = cell.Stack("face").Size(PortraitSize);
  const Box unlocked = AddDisc(face, "unlocked", Surface::Gold).Cover(Ring);
  const Box selected = AddDisc(face, "selected", Surface::Highlight).Cover(Ring);
  const auto portrait = face.Portrait("portrait", PortraitSize);
  const auto unknown = face.Icon("icons/user", PortraitSize / 2).Tinted(look::CreamLip).Named("unknown");
  const Box unlocking = AddDisc(face, "unlocking", Surface::White).Cover();
  unlocking.Backing()->SetColor(look::White.WithAlpha(UnlockingVeil));
  const Box lock = AddMark(face, "lock", Surface::Glass, "icons/lock");
  const Box check = AddMark(face, "check", Surface::Highlight, "icons/check");

  const auto gauge = face.Gauge("pieces").Size(ProgressSize.x, ProgressSize.y).Straddle(anchor::Bottom);
  gauge.Object().Get<Plate>()->Recolor(Surface::Card);
  const auto pieces = gauge.AddCaption("count").Sized(look::CaptionSize);
  // The order must match the fields of AvatarListItemExposer. Several neighbours have the same
  // type, so swapping two of them would still compile.
  return {cell,      face.Tappable(),   portrait.Object().Add<AvatarPicture>(portrait),
          lock,      unknown,           unlocked,
          unlocking, {selected, check}, gauge.Object().Add<FilledSlicedProgressWithText>(gauge, pieces)};
}

void AvatarListItemExposer::ShowAvatar(const AvatarModel& model, AvatarLoader& pictures) const {
  // The server may say that the player wears an avatar that this profile has not won.
  const bool locked = !model.IsSelected && model.ItemState == AvatarModel::State::Locked;
  // Of an avatar that needs 3 pieces, 0 held shows the user icon and no picture, while 2 held
  // shows the picture under a veil. Both have the lock and the gauge.
  const bool unknown = locked && model.LockedCount == 0;

  Root->SetName(model.Id);
  Root->Get<LayoutElement>()->SetFixed(Axis::Vertical, HeightOf(model.AvatarCategory));
  // ShowBlank may have switched the button off when this cell last served as a spacer.
  SelectionButton->Object().SetActive(true);
  Lock->SetActive(locked);
  ImageLocked->SetActive(unknown);
  Unlocking->SetActive(locked && !unknown);
  // Default avatars are free, so they get no golden ring for being won.
  Unlocked->SetActive(!locked && model.AvatarCategory != AvatarCategory::Default);
  for (const auto& mark : Selected) mark->SetActive(model.IsSelected);
  UnlockingProgress->Object().SetActive(locked);
  // Set only while locked, because a complete avatar has a negative count, which makes no sense on
  // a gauge.
  if (locked) UnlockingProgress->SetValues(model.LockedCount, model.LockedCount, 0, model.CountToUnlock);
  Picture->SetProfilePicture(unknown ? nullptr : pictures.GetProfilePictureAddress(model.Id));
}

// The button belongs to the face, which holds the portrait, marks and gauge, so switching it off
// hides them all and stops taps. The root stays active to give the row its height.
void AvatarListItemExposer::ShowBlank(float height) const {
  Root->SetName("blank");
  Root->Get<LayoutElement>()->SetFixed(Axis::Vertical, height);
  SelectionButton->Object().SetActive(false);
  Picture->Clear();
}

}  // namespace lorvane::collections
