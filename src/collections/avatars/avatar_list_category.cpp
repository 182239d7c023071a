/*
 * Draws the background of a grid row from the model of its first cell. BuildAvatarListCategory
 * makes every part once, and Show then switches, stretches and fills them for the row's current
 * type. A theme's panel is not one object: each of its rows shows a piece, and the pieces meet to
 * look like one. The trophy curtains are put together from slices in the same way.
 */
#include "collections/avatars/avatar_list_category.h"

#include "engine/text/localization.h"
#include "engine/text/localized_label.h"
#include "engine/ui/mask.h"
#include "presentation/kit/kit.h"
#include "presentation/theme/theme_exposer.h"

namespace lorvane::collections {
namespace {

using namespace presentation;
using Type = AvatarModel::Type;

constexpr float CategoryHeaderHeight = 112;
constexpr float ThemeHeaderHeight = 72;
constexpr float ChestSize = 88;
constexpr float CurtainWidth = 120;
// Slices have indices 0 to 4; an index of 5 or more means no curtain.
constexpr int CurtainSliceCount = 5;
constexpr int AvatarsPerCurtainSlice = 4;

LocalizedString TitleOf(AvatarCategory category) {
  if (category == AvatarCategory::Special) return Text("Avatar/Special");
  return Text(category == AvatarCategory::Trophy ? "Avatar/Trophy" : "Avatar/Default");
}

// Gives an empty text for default avatars, which have no theme entry, and for themes whose entry
// has no text.
LocalizedString ThemeNameOf(const AvatarModel& cell, const Localization& localization) {
  const auto entry = ThemeEntry(cell.AvatarCategory, cell.Theme);
  return entry && localization.Has(*entry) ? Text(*entry) : LocalizedString();
}

// The panel overhangs the row, which clips it, so that its corners show only at its two ends.
Insets PanelMargins(Type type) {
  // Twice the radius puts the rounded corners wholly outside the row. A theme header has margin 0
  // at the top, so its upper corners show; a footer keeps one step free below, so its lower
  // corners show; a row between them shows none.
  constexpr float Overhang = -2 * look::RowRadius;
  return {.Top = type == Type::ThemeHeader ? 0 : Overhang,
          .Bottom = type == Type::ThemeFooter ? look::Step : Overhang};
}

// The category heading takes slice 0 and the first theme's heading slice 1. Rows of avatars follow
// by the number of avatars before them: 0 gives 2, 4 gives 3, 8 gives 4, and 12 gives 5, which is
// past the last slice. Headings of later themes get none.
std::optional<int> CurtainSliceOf(const AvatarModel& cell) {
  if (cell.AvatarCategory != AvatarCategory::Trophy) return std::nullopt;
  const int before = cell.CurrentCategoryContentCount;
  switch (cell.ItemType) {
    case Type::CategoryHeader: return 0;
    case Type::ThemeHeader: return before == 0 ? std::optional(1) : std::nullopt;
    case Type::Avatar:
    case Type::Empty: return 2 + before / AvatarsPerCurtainSlice;
    default: return std::nullopt;
  }
}

Ref<Image> AddCurtain(const Box& row, bool onTheRight) {
  SceneObject& curtain = row.Object().AddChild("curtain");
  curtain.SetIgnoresLayout().Stretch();
  // The right curtain is the left one mirrored, so both share the same sprites.
  curtain.SetScale({onTheRight ? -1 : 1, 1});
  return curtain.AddChild("slice").StretchAlong(Axis::Vertical, 0, CurtainWidth).Add<Image>();
}

}  // namespace

AvatarListCategoryExposer BuildAvatarListCategory(Kit& kit) {
  const Box row = kit.Stack().Cover();
  // Clips the overhang of the panel; without it, the panel would spill over the neighbouring rows.
  row.Object().Add<Mask>();
  const Box panel = row.Stack("panel").On(Surface::Sand).Cover();
  const Box header = row.Row("header");
  const auto specialChest = header.Picture("chests/closed_3", ChestSize);
  const auto trophyChest = header.Picture("items/cup", ChestSize);

  AvatarListCategoryExposer exposer{
      row,
      header,
      header.Line("category").Sized(look::ButtonSize).FromTheme(ThemeColor::Teal),
      specialChest,
      trophyChest,
      panel,
      row.Line("theme"),
      {AddCurtain(row, false), AddCurtain(row, true)},
      {}};
  for (int slice = 1; slice <= CurtainSliceCount; ++slice) {
    // Sprites are numbered from 1 but stored from index 0, so slice 0 is "effects/curtain_1".
    exposer.CurtainSlices.push_back(kit.SpriteAt(fmt::format("effects/curtain_{}", slice)));
  }
  return exposer;
}

// Rows are recycled, so every part is set on each call, also to hidden; a part left alone would
// keep the look of the row shown before.
void AvatarListCategoryExposer::Show(const AvatarModel& first, const Localization& localization) const {
  const Type type = first.ItemType;
  Header->SetActive(type == Type::CategoryHeader);
  ShowText(*CategoryTitle, TitleOf(first.AvatarCategory));
  SpecialChest->SetActive(first.AvatarCategory == AvatarCategory::Special);
  TrophyChest->SetActive(first.AvatarCategory == AvatarCategory::Trophy);

  Panel->SetActive(type != Type::CategoryHeader && type != Type::CategoryFooter);
  Panel->Stretch(PanelMargins(type));
  ShowText(*ThemeTitle, ThemeNameOf(first, localization)).Object().SetActive(type == Type::ThemeHeader);

  const int slice = CurtainSliceOf(first).value_or(CurtainSliceCount);
  for (const auto& curtain : Curtains) {
    curtain->SetSprite(slice < CurtainSliceCount ? CurtainSlices[static_cast<std::size_t>(slice)] : Sprite());
  }
}

float BlankRowHeight(const AvatarModel& cell) {
  switch (cell.ItemType) {
    case Type::CategoryHeader: return CategoryHeaderHeight;
    case Type::ThemeHeader:
      // Default avatars have no theme title, so their header is just high enough for the panel's
      // rounded top.
      return cell.AvatarCategory == AvatarCategory::Default ? look::RowRadius : ThemeHeaderHeight;
    // The step is the free margin that PanelMargins leaves below the panel, and the radius is what
    // remains for its rounded end.
    case Type::ThemeFooter: return look::RowRadius + look::Step;
    default: return look::Step;
  }
}

}  // namespace lorvane::collections
