// The two moments at which a container calls the objects it has made.
#pragma once

namespace lorvane::inline engine {

// Called once, when everything in the container has been made and injected.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

// Called once, when the container is torn down and before anything in it is freed.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace lorvane::inline engine
