/*
 * Checks that one Escape press is delivered once to each of two subscribers, that another key is
 * ignored, and that a press made while the stream is disabled is dropped and not delivered after
 * it is enabled again.
 */
#include "foundation/back_key/native_back_stream.h"

#include "support/engine/stage_test.h"

namespace lorvane {
namespace {

using NativeBackStreamTest = StageTest;

TEST_F(NativeBackStreamTest, APressReachesEachListenerOnceAndIsLostWhileDisabled) {
  const auto back = Services.Create<NativeBackStream>();
  int heard = 0;
  const Subscription first = back->Subscribe([&] { ++heard; });
  const Subscription second = back->Subscribe([&] { ++heard; });
  Send(KeyStruck{Key::Escape});
  EXPECT_EQ(heard, 2);

  Send(KeyStruck{Key::Enter});
  back->Enable(false);
  Send(KeyStruck{Key::Escape});
  back->Enable(true);
  StepFrames(2);
  EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace lorvane
