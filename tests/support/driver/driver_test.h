// The base of tests that play the whole game, on a data folder of their own.
#pragma once

#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "support/foundation/temporary_folder.h"

namespace lorvane {

// A logged error fails the test, unless the test has claimed it with Game().TakeErrors() or accepts it.
class DriverTest : public testing::Test {
 public:
  DriverTest();
  ~DriverTest() override;

  // Launches the game on first use: prepare Options and the folder before that.
  driver::Driver& Game();
  // The next use of Game() launches it again, on the same folder and at Options.Now.
  void CloseGame();
  // An error line, word for word, that the game logs by design in this test, whenever it comes.
  void AcceptError(std::string line) { acceptedErrors_.insert(std::move(line)); }

  TemporaryFolder Folder;
  driver::DriverOptions Options;

 private:
  std::optional<driver::Driver> game_;
  std::set<std::string> acceptedErrors_;
  log::Level consoleLevel_;
};

}  // namespace lorvane
