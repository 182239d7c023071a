/*
 * Tests a result type that holds either a value or an error: chained actions run on the matching
 * side only, and mapping turns exceptions into errors.
 */
#include "foundation/result.h"

#include <string>

#include <gtest/gtest.h>

namespace lorvane {
namespace {

TEST(Result, ActionsRunOnTheirOwnSideOnly) {
  std::string trace;
  const auto observe = [&](const Result<int, int>& result) {
    return result.Do([&](int value) { trace += "ok" + std::to_string(value); })
        .DoIf(false, [&] { trace += "never"; })
        .OrDo([&](int error) { trace += "err" + std::to_string(error); })
        .OrLazy([] { return -1; });
  };
  EXPECT_EQ(observe(Result<int, int>::Ok(1)), 1);
  EXPECT_EQ(observe(Result<int, int>::Err(2)), -1);
  EXPECT_EQ(trace, "ok1err2");
}

TEST(Result, ADefaultConstructedResultRefusesQueries) {
  const Result<int> result;
  EXPECT_THROW(result.TryGetErr(), ResultDefaultConstructorUsedException);
  // Throws even though the condition is false: the state is checked before the condition can
  // matter.
  EXPECT_THROW(result.DoIf(false, [] {}), ResultDefaultConstructorUsedException);
  EXPECT_THROW(MapSafe(result, [](int n) { return n; }), ResultDefaultConstructorUsedException);
}

TEST(Result, MapSafeCatchesTheConversionAndPassesErrorsOn) {
  const auto parse = [](const std::string& text) { return std::stoi(text); };
  EXPECT_EQ(MapSafe(Result<std::string>::Ok("12"), parse).TryUnwrap(), 12);
  EXPECT_THROW(std::rethrow_exception(MapSafe(Result<std::string>::Ok("x"), parse).Error()),
               std::invalid_argument);
  const auto error = std::make_exception_ptr(std::runtime_error("earlier"));
  // Equal exception pointers refer to the same exception object, so the earlier error is passed on
  // and not wrapped or copied.
  EXPECT_EQ(MapSafe(Result<std::string>::Err(error), parse).Error(), error);
}

}  // namespace
}  // namespace lorvane
