/*
 * Checks that the writer, the reader and the channel resolved from one container work on the same
 * queue: a value written through one end is read at the other, leaving the channel empty.
 */
#include "foundation/channel_binding.h"

#include "support/engine/loop_test.h"

namespace lorvane {
namespace {

using ChannelBindingTest = LoopTest;

TEST_F(ChannelBindingTest, BothEndsShareOneQueue) {
  Container container;
  BindChannel<int>(container);
  container.Resolve<ChannelWriter<int>>().TryWrite(7);
  EXPECT_EQ(container.Resolve<ChannelReader<int>>().TryRead(), 7);
  EXPECT_EQ(container.Resolve<Channel<int>>().Count(), 0u);
}

}  // namespace
}  // namespace lorvane
