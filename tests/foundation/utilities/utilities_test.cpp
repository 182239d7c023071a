/*
 * Checks shuffling, sorted insertion and tie-breaking on lists, number formatting under a culture,
 * and properties reached by name.
 */
#include <set>

#include <gmock/gmock.h>

#include "foundation/utilities/formatting.h"
#include "foundation/utilities/lists.h"
#include "foundation/utilities/property_reader.h"

namespace lorvane {
namespace {

TEST(Lists, ShuffleReachesEveryOrderWithOneDrawForEachElement) {
  Random random(1);
  // Starts from the same seed and takes three draws a round, so the two generators end equal if
  // Shuffle draws once for each of the three letters.
  Random counted(1);
  std::set<std::string> orders;
  for (int round = 0; round < 100; ++round) {
    std::string letters = "abc";
    Shuffle(letters, random);
    orders.insert(letters);
    for (int draw = 0; draw < 3; ++draw) counted.NextBits();
  }
  EXPECT_THAT(orders, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
  EXPECT_EQ(random, counted);
}

TEST(Lists, AnEqualItemGoesAfterTheLastButBeforeAnyOther) {
  std::vector list{1, 5, 9};
  // The item 5 goes before the 5 at index 1, but 9 equals the last item and goes after it, at 3.
  for (const auto& [item, index] : {std::pair{0, 0U}, {1, 0U}, {5, 1U}, {6, 2U}, {9, 3U}}) {
    EXPECT_EQ(GetSortedIndex(list, item), index) << item;
  }
  AddSorted(list, 6);
  EXPECT_THAT(list, testing::ElementsAre(1, 5, 6, 9));
}

TEST(Lists, ExtremesBreakTiesAsNamed) {
  const std::vector list{3, 7, 1, 7, 1};
  EXPECT_EQ(GetExtreme(list, Extreme::FirstMaximum), (Indexed<int>{1, 7}));
  EXPECT_EQ(GetExtreme(list, Extreme::FirstMinimum), (Indexed<int>{2, 1}));
  // The 1 stands at both 2 and 4, so the two minimum modes give different indexes.
  EXPECT_EQ(GetExtreme(list, Extreme::LastMinimum), (Indexed<int>{4, 1}));
  EXPECT_THROW(GetExtreme(std::vector<int>(), Extreme::FirstMaximum), std::invalid_argument);
}

TEST(Formatting, AmountsFollowTheCultureAndPositionsDoNot) {
  const CultureScope german(*Culture::Find("de"));
  EXPECT_EQ(FormatCurrency(1234567), "1.234.567");
  EXPECT_EQ(FormatPosition(1234), "1234");
}

TEST(PropertyReader, ReadsAndWritesDeclaredPropertiesAndIgnoresOthers) {
  struct Lamp : PropertyReader {
    Lamp() {
      // Both functions capture this, so in a copy of the Lamp they would still reach the
      // original's field.
      DeclareProperty<int>(
          "Brightness", [this] { return Brightness; }, [this](int value) { Brightness = value; });
    }
    int Brightness = 1;
  } lamp;
  lamp.SetValue("Brightness", 5);
  // This name was not declared, so the write is dropped without an error and the read below gives
  // an empty any.
  lamp.SetValue("Colour", 9);
  EXPECT_EQ(std::any_cast<int>(lamp.GetValue("Brightness")), 5);
  EXPECT_FALSE(lamp.GetValue("Colour").has_value());
}

}  // namespace
}  // namespace lorvane
