// Requests to go back: the back key, and the header's close button.
#pragma once

#include "engine/core/subject.h"
#include "foundation/back_key/native_back_stream.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::navigation {

// Whether a request is acted on is up to its listeners.
class INavigationBackStream : public IStream<Unit> {
 public:
  // For the header's close button.
  virtual void RequestBack() = 0;
};

class NavigationBackStream final : public SharedStream<INavigationBackStream> {
 public:
  void RequestBack() override { requests_.OnNext({}); }

 private:
  void OnInjected() override { SetObservable(requests_.Merge(*backKey_)); }

  Inject<INativeBackStream> backKey_{*this};
  Subject<Unit> requests_;
};

}  // namespace lorvane::navigation
