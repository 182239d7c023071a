/*
 * Lays out a flat list of avatars as grid cells, with headings, footers and blanks between the
 * sections. BuildAvatarModels feeds the avatars one by one to a GridBuilder, which compares each
 * with the one before to find where sections end and begin. It then fills in the player's own
 * state for each avatar cell. The input must be grouped by category and theme, because a section
 * that comes up again would get a second heading.
 */
#include "collections/avatars/avatar_model.h"

#include <array>

#include <fmt/format.h>

#include "collections/avatars/avatar_save.h"

namespace lorvane::collections {
namespace {

using Type = AvatarModel::Type;

// These three arrays are indexed by enum value, so their order must follow the enums. ToString
// reads them with at(), which throws for a value past the end.
constexpr std::array TypeNames{"CategoryHeader", "CategoryFooter", "ThemeHeader",
                               "ThemeFooter",    "Avatar",         "Empty"};
constexpr std::array StateNames{"None", "Locked", "Unlocked"};
constexpr std::array CategoryNames{"Default", "Special", "Trophy", "None"};

class GridBuilder {
 public:
  // The count must be above 0, because StartSectionsOf takes a remainder by it.
  explicit GridBuilder(int cellsPerRow) : cellsPerRow_(static_cast<std::size_t>(cellsPerRow)) {}

  // Closes the old section before opening the new one. With 4 cells per row, 6 avatars of a theme
  // are followed by 2 blanks, so that the footer starts on a new row.
  void StartSectionsOf(const Avatar& avatar) {
    const bool newCategory = !last_ || last_->Category != avatar.Category;
    const bool newTheme = !last_ || last_->Theme != avatar.Theme;
    if (last_ && (newCategory || newTheme)) {
      while (models_.size() % cellsPerRow_ != 0) models_.push_back(Cell(Type::Empty));
      AddRow(Type::ThemeFooter);
      if (newCategory) EndCategory();
    }
    // Moved on only now, because Cell copies category and theme from last_: the blanks and footers
    // above belong to the old section, the headings below to the new one.
    last_ = &avatar;
    if (newCategory) AddRow(Type::CategoryHeader);
    if (newTheme) AddRow(Type::ThemeHeader);
  }

  // The cell is made before the counter goes up, so it holds the number of avatars placed before
  // it, 0 for the first of a category. The reference is valid only until the next cell is added.
  AvatarModel& AddAvatar() {
    models_.push_back(Cell(Type::Avatar));
    ++placedInCategory_;
    return models_.back();
  }

  std::vector<AvatarModel> Finish() && {
    // Without any avatar, last_ is null and Cell could not be called, so the result stays empty.
    if (last_) {
      AddRow(Type::ThemeFooter);
      EndCategory();
    }
    return std::move(models_);
  }

 private:
  AvatarModel Cell(Type type) const { return {type, last_->Category, last_->Theme, placedInCategory_}; }
  void AddRow(Type type) { models_.insert(models_.end(), cellsPerRow_, Cell(type)); }
  void EndCategory() {
    AddRow(Type::CategoryFooter);
    placedInCategory_ = 0;
  }

  std::size_t cellsPerRow_;
  std::vector<AvatarModel> models_;
  // Points into the caller's avatars, which must stay in place until Finish has run.
  const Avatar* last_ = nullptr;
  int placedInCategory_ = 0;
};

}  // namespace

std::string AvatarModel::ToString() const {
  const char* type = TypeNames.at(static_cast<std::size_t>(ItemType));
  const char* category = CategoryNames.at(static_cast<std::size_t>(AvatarCategory));
  if (ItemType != Type::Avatar) {
    return fmt::format("ItemType: {}, AvatarCategory: {}, Theme: {}", type, category, Theme);
  }
  return fmt::format(
      "ItemType: {}, ItemState: {}, AvatarCategory: {}, Theme: {}, Id: {}, LockedCount: {}, CountToUnlock: "
      "{}, "
      "CurrentCategoryContentCount: {}, IsSelected: {}",
      type, StateNames.at(static_cast<std::size_t>(ItemState)), category, Theme, Id, LockedCount,
      CountToUnlock, CurrentCategoryContentCount, IsSelected);
}

std::vector<AvatarModel> BuildAvatarModels(std::span<const Avatar> avatars, IAvatarUserData& userData,
                                           std::string_view avatarSelected, int cellsPerRow) {
  GridBuilder grid(cellsPerRow);
  for (const Avatar& avatar : avatars) {
    grid.StartSectionsOf(avatar);
    AvatarModel& model = grid.AddAvatar();
    const bool isFree = avatar.Category == AvatarCategory::Default;
    model.Id = avatar.Id();
    model.IsSelected = model.Id == avatarSelected;
    // The record is not asked about free avatars. For the others, a negative count means that all
    // pieces are there, which is what unlocks them below.
    model.LockedCount = isFree ? 0 : userData.GetAvatarCount(model.Id);
    model.CountToUnlock = avatar.CountToUnlock();
    model.ItemState =
        isFree || model.LockedCount < 0 ? AvatarModel::State::Unlocked : AvatarModel::State::Locked;
  }
  return std::move(grid).Finish();
}

}  // namespace lorvane::collections
