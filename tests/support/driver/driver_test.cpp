#include "support/driver/driver_test.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace lorvane {

DriverTest::DriverTest() : consoleLevel_(log::SetConsoleLevel(log::Level::Off)) {
  Options.Launch.DataFolder = Folder.Path();
}

DriverTest::~DriverTest() {
  CloseGame();
  log::SetConsoleLevel(consoleLevel_);
}

driver::Driver& DriverTest::Game() { return game_ ? *game_ : game_.emplace(Options); }

void DriverTest::CloseGame() {
  if (!game_) return;
  game_->Quit();
  std::vector<std::string> errors = game_->TakeErrors();
  std::erase_if(errors, [this](const std::string& error) { return acceptedErrors_.contains(error); });
  // The first is said of some ordinary credits, such as a gift from support; the second of a request that is
  // dropped on the way, as at quitting.
  EXPECT_THAT(errors, testing::Each(testing::ContainsRegex(
                          "Unknown Reason [A-Za-z]+ for|COMMON_NET_HTTP. The operation was canceled")));
  game_.reset();
}

}  // namespace lorvane
