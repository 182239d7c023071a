// Requests to rate the game on the store's page, with no popup first.
#pragma once

#include "foundation/streams/stream_bases.h"

namespace lorvane::engagement {

class IRateApplicationStream : public IStream<Unit> {
 public:
  virtual void RateApplication() = 0;
};

class RateApplicationStream final : public SubjectStream<IRateApplicationStream> {
 public:
  void RateApplication() override { OnNext({}); }
};

}  // namespace lorvane::engagement
