// The interface of a stream that anybody may push into.
#pragma once

#include "foundation/streams/stream.h"

namespace lorvane::contracts {

template <class T>
class IPushableStream : public IStream<T> {
 public:
  virtual void OnNext(const T& value) = 0;
};

}  // namespace lorvane::contracts
