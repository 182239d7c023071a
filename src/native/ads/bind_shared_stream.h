// Binds a stream that is no more than a shared view of other streams.
#pragma once

#include <memory>

#include "engine/core/container.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::native {

// `describe(container)` returns the source.
template <class Interface, class Describe>
void BindSharedStream(Container& container, Describe describe) {
  struct Stream final : SharedStream<Interface> {
    explicit Stream(const Observable<typename Interface::ValueType>& source) { this->SetObservable(source); }
  };
  container.BindFactory<Stream, Interface>(
      [describe](Container& scope) { return std::make_shared<Stream>(describe(scope)); });
}

}  // namespace lorvane::native
