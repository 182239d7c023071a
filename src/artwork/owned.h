// Ownership of an object from a C library, which one of the library's functions releases.
#pragma once

#include <memory>

namespace lorvane::artwork {

template <auto Release>
struct Releaser {
  void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace lorvane::artwork
