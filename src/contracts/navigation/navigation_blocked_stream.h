// While true, touches and the back key are ignored. It is not counted: the latest word wins.
#pragma once

#include "foundation/streams/stream_bases.h"

namespace lorvane::contracts {

class INavigationBlockedStream : public IStream<bool> {
 public:
  virtual void BlockNavigation(bool blocked) = 0;
};

class NavigationBlockedStream final : public SubjectStream<INavigationBlockedStream> {
 public:
  void BlockNavigation(bool blocked) override { OnNext(blocked); }
};

}  // namespace lorvane::contracts
