/*
 * Checks that a fault takes only a mode declared for its service, and that declaring the service
 * again keeps the mode already set.
 */
#include "platform/faults.h"

#include <gtest/gtest.h>

namespace lorvane::platform {
namespace {

TEST(Faults, OnlyDeclaredModesCanBeSetAndTheySurviveARedeclaration) {
  Faults faults;
  faults.Declare("store", {"cancel"});
  EXPECT_THROW(faults.Set("shop", "cancel"), std::invalid_argument);
  EXPECT_THROW(faults.Set("store", "explode"), std::invalid_argument);

  faults.Set("store", "cancel");
  faults.Declare("store", {"cancel"});
  EXPECT_TRUE(faults.Is("store", "cancel"));
  // Off is accepted although the declaration does not list it.
  faults.Set("store", Faults::Off);
  EXPECT_FALSE(faults.Is("store", "cancel"));
}

}  // namespace
}  // namespace lorvane::platform
