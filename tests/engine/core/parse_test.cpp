/*
 * Checks that ParseInteger allows surrounding whitespace and one sign, and gives nullopt for other
 * text or a number too large for its type.
 */
#include "engine/core/parse.h"

#include <gtest/gtest.h>

namespace lorvane {
namespace {

TEST(ParseInteger, TakesAWholeNumberAndNothingElse) {
  EXPECT_EQ(ParseInteger<int>(" +150\n"), 150);
  EXPECT_EQ(ParseInteger<int>("-2147483648"), -2147483648);
  for (const char* text : {"", " ", "+", "+-1", "1.5", "1 2", "12a", "2147483648"}) {
    EXPECT_EQ(ParseInteger<int>(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace lorvane
