/*
 * Checks that the journal masks a user token even inside an object in an array, and leaves the
 * header beside it readable.
 */
#include "platform/journal.h"

#include <gtest/gtest.h>

namespace lorvane::platform {
namespace {

TEST(Journal, MasksSecretsAtAnyDepth) {
  const ManualClock clock({2026, 3, 2, 10});
  Json entry;
  const Journal journal(clock, [&](const Json& recorded) { entry = recorded; });

  journal.Record("http", "POST",
                 {{"headers", Json::Parse(R"([{"Vantor-UserToken":"abc","Accept":"json"}])")}});

  // The whole text is compared, so order counts: time, service and call, then the given fields.
  EXPECT_EQ(entry.Dump(), R"({"time":"2026-03-02T10:00:00","service":"http","call":"POST",)"
                          R"("headers":[{"Vantor-UserToken":"***","Accept":"json"}]})");
}

}  // namespace
}  // namespace lorvane::platform
