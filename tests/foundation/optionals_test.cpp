/*
 * Checks helpers over std::optional, above all the rule that a type's default value, such as 0,
 * counts as absent in most of them, and that fallbacks are computed lazily.
 */
#include "foundation/optionals.h"

#include <vector>

#include <gtest/gtest.h>

namespace lorvane {
namespace {

using namespace optionals;

TEST(Optionals, ADefaultValueCountsAsAbsentExceptThroughOf) {
  EXPECT_FALSE(OfNullable(0));
  EXPECT_FALSE(OfNullable(std::pair(0, false)));
  EXPECT_EQ(Of(0), 0);
  EXPECT_THROW(Of(std::shared_ptr<int>()), std::invalid_argument);
  EXPECT_FALSE(Select(Of(3), [](int n) { return n - 3; }));
  EXPECT_EQ(Select(Of(3), [](int n) { return n * 2; }), 6);
  // The first element is 0, which counts as absent; the search does not move on to 4.
  EXPECT_FALSE(FirstOptional(std::vector{0, 4}));
  EXPECT_EQ(FirstOptional(std::vector{1, 4, 6}, [](int n) { return n % 2 == 0; }), 4);
}

TEST(Optionals, SuppliersRunOnlyWhenEmpty) {
  const std::optional<int> none = Where(Of(1), [](int n) { return n > 1; });
  int calls = 0;
  const auto supply = [&] { return ++calls; };
  EXPECT_EQ(Or(Of(9), supply), 9);
  EXPECT_EQ(GetValueOrElseGet(Of(9), supply), 9);
  // The result is 1 because neither call above ran the supplier.
  EXPECT_EQ(Or(none, supply), 1);
  EXPECT_THROW(GetValueOrThrow(none, [] { return std::range_error("none"); }), std::range_error);
  EXPECT_EQ(ToString(none), "Optional is Empty");
}

TEST(Optionals, ARandomPickAmongFewerThanTwoTakesNoDraw) {
  Random random(1);
  EXPECT_FALSE(RandomOptional(std::vector<int>{}, random));
  EXPECT_EQ(RandomOptional(std::vector{5}, random), 5);
  // Equality with a fresh generator of the same seed proves that no number was drawn.
  EXPECT_EQ(random, Random(1));
}

}  // namespace
}  // namespace lorvane
