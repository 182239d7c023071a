// What the interface of every injectable stream extends:
//   class IToGameStream : public IStream<GameMode> {};
#pragma once

#include "engine/core/observable.h"

namespace lorvane::inline foundation {

// It is an Observable, so all operators apply to it. A class implements such an interface by passing it to
// one of the bases in stream_bases.h.
template <class T>
class IStream : public Observable<T> {
 public:
  IStream(const IStream&) = delete;
  IStream& operator=(const IStream&) = delete;
  virtual ~IStream() = default;

 protected:
  IStream() = default;

  // For the bases, from their constructors.
  void Expose(const erased::Stream& stream) { Observable<T>::operator=(Observable<T>(stream)); }
};

}  // namespace lorvane::inline foundation
