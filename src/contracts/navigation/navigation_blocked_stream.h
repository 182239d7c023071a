// While true, touches and the back key are ignored. It is not counted: the latest word wins.
#pragma once

#include "foundation/streams/stream_bases.h"

namespace lorvane::contracts {

class INavigationBlockedStream : public IStream<bool> {
 public:
  virtual void BlockNavigation(bool blocked) = 0;
  // The stream replays nothing; this is its latest value.
  virtual bool IsBlocked() const = 0;
};

class NavigationBlockedStream final : public SubjectStream<INavigationBlockedStream> {
 public:
  void BlockNavigation(bool blocked) override {
    blocked_ = blocked;
    OnNext(blocked);
  }
  bool IsBlocked() const override { return blocked_; }

 private:
  bool blocked_ = false;
};

}  // namespace lorvane::contracts
