/*
 * Checks a seeded generator against known output, the bounds of its ranges and the shape of its
 * identifiers.
 */
#include "engine/core/random.h"

#include <climits>
#include <set>

#include <gmock/gmock.h>

namespace lorvane {
namespace {

TEST(Random, FollowsThePublishedSequence) {
  Random random(1234567);
  EXPECT_EQ(random.NextBits(), 6457827717110365317U);
  EXPECT_EQ(random.NextBits(), 3203168211198807973U);
}

TEST(Random, RangesReachTheirLowEndButNotTheirHighEnd) {
  Random random(1);
  std::set<int> seen;
  for (int draw = 0; draw < 200; ++draw) {
    seen.insert(random.Range(-1, 2));
    EXPECT_THAT(random.Value(), testing::AllOf(testing::Ge(0), testing::Lt(1)));
    // The width of this range overflows an int, so it must be computed in a wider or unsigned
    // type.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
  }
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  // An empty range yields its low end.
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Random, GuidsHaveTheStandardForm) {
  // The fixed 4 is the version digit, and 8, 9, a or b marks the variant.
  EXPECT_THAT(Random(7).NewGuid(),
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace lorvane
