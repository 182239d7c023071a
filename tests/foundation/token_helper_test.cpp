/*
 * Tests helpers that replace, link and dispose a cancellation source held in an optional field.
 */
#include "foundation/token_helper.h"

#include <gtest/gtest.h>

namespace lorvane {
namespace {

TEST(TokenHelperTest, AnOperationThatCleansUpOnCancellationLeavesItsSuccessorAlone) {
  std::optional<CancellationSource> field;
  const CancellationToken first = ResetTokenSource(field);
  const Subscription cleanUp = first.Register([&] { DisposeTokenSource(field); });
  // Cancels the first token, whose callback disposes the field in the middle of the replacement.
  // The new source must survive that.
  const CancellationToken second = ResetTokenSource(field);
  // The field now belongs to the second token, so the first one's late clean-up changes nothing.
  DisposeTokenSourceIfMatchesToken(field, first);
  EXPECT_TRUE(first.IsCancellationRequested());
  EXPECT_FALSE(second.IsCancellationRequested());

  DisposeTokenSourceIfMatchesToken(field, second);
  EXPECT_TRUE(second.IsCancellationRequested());
  EXPECT_FALSE(field);
}

TEST(TokenHelperTest, ALinkedSourceFollowsItsToken) {
  std::optional<CancellationSource> field;
  const CancellationSource outer;
  const CancellationToken token = ResetTokenSourceAsLinked(field, outer.Token());
  outer.Cancel();
  EXPECT_TRUE(token.IsCancellationRequested());
}

}  // namespace
}  // namespace lorvane
