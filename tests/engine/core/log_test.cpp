/*
 * Checks what reaches the log, as seen by the fixture's own capture, by a second capture limited
 * to errors, and by a file sink. Each listener gets messages only while it lives, and several can
 * hear the same message.
 */
#include "engine/core/log.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/log_capture.h"
#include "support/engine/loop_test.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using LogTest = LoopTest;

TEST_F(LogTest, CountsErrorsButNotCancellations) {
  log::Warning("only {}", "a warning");
  log::Exception(std::make_exception_ptr(OperationCanceled()), "Loading");
  // The braces belong to the message and must come through as text, not be taken for a format
  // field.
  log::Exception(std::make_exception_ptr(std::runtime_error("no {file}")), "Loading");
  EXPECT_TRUE(Log.Contains("only a warning"));
  EXPECT_EQ(Log.ErrorCount(), 1);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre("Loading: no {file}"));
}

TEST_F(LogTest, ACaptureOfErrorsKeepsNothingElse) {
  const log::Capture errors(log::Level::Error);
  log::Info("an info");
  log::Warning("a warning");
  log::Error("an error");
  EXPECT_FALSE(errors.Contains("a warning"));
  EXPECT_THAT(errors.Errors(), ElementsAre("an error"));
  // The second capture did not take the error away from the fixture's log.
  EXPECT_EQ(Log.TakeErrors().size(), 1u);
}

TEST_F(LogTest, AFileGetsTheLinesWrittenWhileItsSinkLives) {
  // The process id keeps test processes that run at the same time out of each other's file.
  const auto path = std::filesystem::temp_directory_path() / fmt::format("lorvane-{}.log", getpid());
  {
    const Subscription sink = log::AddFileSink(path);
    log::Debug("too fine");
    log::Info("level {}", 7);
  }
  // The sink was released with its scope, so this line must not reach the file.
  log::Info("too late");
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  std::filesystem::remove(path);
  EXPECT_THAT(lines, ElementsAre(EndsWith("level 7")));
}

}  // namespace
}  // namespace lorvane
