/*
 * Checks how a list of avatars becomes the flat list of cells for a grid, with headings, endings
 * and fillers among the avatars. The first test compares the layout as a string made by Sketch.
 * The second removes all but the avatars and compares their state, counts and selection with what
 * the record holds.
 */
#include "collections/avatars/avatar_model.h"

#include <gtest/gtest.h>

#include "collections/avatars/avatar_save.h"
#include "desktop/system/openssl_crypto.h"
#include "support/collections/stored_avatars.h"

namespace lorvane::collections {
namespace {

using enum AvatarCategory;

// A category is [ ], a theme ( ), an empty cell a dot, and an avatar its one-letter id.
std::string Sketch(const std::vector<AvatarModel>& models) {
  // Indexed by the numeric value of ItemType, so the signs must stand in the order of that enum.
  constexpr std::string_view Signs = "[]() .";
  std::string sketch;
  for (const AvatarModel& model : models) {
    sketch += model.Id.empty() ? Signs[static_cast<std::size_t>(model.ItemType)] : model.Id.front();
  }
  return sketch;
}

class AvatarModelTest : public testing::Test {
 protected:
  StoredAvatars Profile;
  desktop::OpenSslCrypto Crypto;
  AvatarSave Record{Profile, Crypto};
};

TEST_F(AvatarModelTest, EverySectionStartsOnARowOfItsOwn) {
  // A heading or ending is repeated until it fills a row, and a short last row is filled with
  // empty cells. With two cells per row, theme 1 of the second case gives ((a.)) and theme 2 gives
  // ((bc)).
  const struct {
    std::vector<Avatar> Avatars;
    int CellsPerRow;
    std::string_view Cells;
  } cases[] = {
      {{}, 2, ""},
      {{{Special, "a", 1}, {Special, "b", 2}, {Special, "c", 2}}, 2, "[[((a.))((bc))]]"},
      {{{Default, "a", 0}, {Trophy, "b", 1}}, 3, "[[[(((a..)))]]][[[(((b)))]]]"},
      // A theme number that goes on into the next category gets no second heading.
      {{{Special, "a", 1}, {Trophy, "b", 1}}, 1, "[(a)][b)]"},
  };
  for (const auto& [avatars, cellsPerRow, cells] : cases) {
    EXPECT_EQ(Sketch(BuildAvatarModels(avatars, Record, "", cellsPerRow)), cells);
  }
}

TEST_F(AvatarModelTest, StatesFollowTheRecordAndCountsRestartWithEachCategory) {
  Record.SetAvatarCount("c", 2);
  Record.SetAvatarCount("d", UnlockedAvatarCount);
  const std::vector<Avatar> avatars{
      {Default, "a", 0}, {Special, "b", 1}, {Special, "c", 1}, {Special, "d", 2}};
  auto models = BuildAvatarModels(avatars, Record, "d", 4);
  std::erase_if(models, [](const AvatarModel& model) { return model.ItemType != AvatarModel::Type::Avatar; });

  using enum AvatarModel::State;
  const auto facts = [&](std::size_t i) {
    const AvatarModel& model = models.at(i);
    return std::tuple(model.ItemState, model.LockedCount, model.CurrentCategoryContentCount,
                      model.IsSelected);
  };
  EXPECT_EQ(facts(0), std::tuple(Unlocked, 0, 0, false));
  EXPECT_EQ(facts(1), std::tuple(Locked, 0, 0, false));
  EXPECT_EQ(facts(2), std::tuple(Locked, 2, 1, false));
  // The content count goes 0, 1, 2 through b, c and d: it restarts with the category but not with
  // theme 2, where d stands.
  EXPECT_EQ(facts(3), std::tuple(Unlocked, -1, 2, true));
}

}  // namespace
}  // namespace lorvane::collections
