// The scrolling grid of all avatars, by category and theme.
#pragma once

#include <functional>

#include "collections/avatars/avatar_list_category.h"
#include "collections/avatars/avatar_list_item.h"
#include "engine/core/channel.h"
#include "engine/ui/recycling_grid.h"
#include "presentation/kit/box.h"

namespace lorvane::collections {

class AvatarListAdapter final : public RecyclingGrid {
 public:
  explicit AvatarListAdapter(const presentation::Kit& kit);

  // The loader and the record must outlive the grid. Each tap, on a locked cell too, goes into the channel.
  void ResetData(AvatarLoader& pictures, std::vector<Avatar> avatars, IAvatarUserData& userData,
                 std::string avatarSelected, ChannelWriter<AvatarModel> selectionChannelWriter);
  void RefreshSelection(std::string avatarSelected);

 private:
  struct Source {
    AvatarLoader* Pictures;
    std::vector<Avatar> Avatars;
    IAvatarUserData* UserData;
    ChannelWriter<AvatarModel> Selections;
  };

  void OnAdded() override;
  void Rebuild();
  const AvatarModel& ModelOf(const ItemView& cell) const;

  std::unique_ptr<GridRowView> CreateRow() override;
  void UpdateRow(GridRowView& row) override;
  std::unique_ptr<ItemView> CreateCell(SceneObject& row) override;
  void UpdateCell(ItemView& cell) override;
  void OnBeforeRecycleCell(ItemView& cell) override;

  Inject<Localization> localization_{*this};
  std::function<AvatarListCategoryExposer(SceneObject&)> buildDecoration_;
  std::function<AvatarListItemExposer(SceneObject&)> buildCell_;

  std::optional<Source> source_;
  std::string avatarSelected_;
  std::vector<AvatarModel> data_;
};

// Adds the grid to the box, as "avatars". In a popup, give it a Height.
presentation::Control<AvatarListAdapter> AddAvatarGrid(const presentation::Kit& kit,
                                                       const presentation::Box& parent);

}  // namespace lorvane::collections
