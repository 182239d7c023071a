// Two games alive at once in one process, as a test of two players may hold them, each on its own frame loop.
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "support/foundation/temporary_folder.h"

namespace lorvane::driver {
namespace {

using testing::IsEmpty;

TEST(TwoGames, EachPlaysOnAndEndsCleanlyWhicheverEndsFirst) {
  for (const bool firstEndsFirst : {true, false}) {
    SCOPED_TRACE(firstEndsFirst ? "the first ends first" : "the second ends first");
    const TemporaryFolder one;
    const TemporaryFolder two;
    auto first = std::make_unique<Driver>(DriverOptions{.Launch = {.DataFolder = one.Path()}});
    first->Wait(2s);
    auto second = std::make_unique<Driver>(DriverOptions{.Launch = {.DataFolder = two.Path()}});
    second->Wait(2s);
    first->Wait(2s);
    EXPECT_EQ(first->SceneName(), "Game");
    EXPECT_EQ(second->SceneName(), "Game");

    std::unique_ptr<Driver>& ending = firstEndsFirst ? first : second;
    std::unique_ptr<Driver>& lasting = firstEndsFirst ? second : first;
    ending.reset();
    lasting->Wait(2s);
    EXPECT_EQ(lasting->SceneName(), "Game");
    lasting->Quit();
    EXPECT_THAT(lasting->TakeErrors(), IsEmpty());
  }
}

}  // namespace
}  // namespace lorvane::driver
