/*
 * Pins the number that a text gives, the empty text included, because other devices must arrive at
 * the same one.
 */
#include "contracts/tournament/user_default_number.h"

#include <gtest/gtest.h>

namespace lorvane::contracts {
namespace {

TEST(UserDefaultNumber, MatchesWhatOtherDevicesShow) {
  EXPECT_EQ(GetUserDefaultNumber(""), 1);
  EXPECT_EQ(GetUserDefaultNumber("A"), 1301);
  EXPECT_EQ(GetUserDefaultNumber("abc"), 6177);
  EXPECT_EQ(GetUserDefaultNumber("0123456789abcdef0123"), 7935);
}

}  // namespace
}  // namespace lorvane::contracts
