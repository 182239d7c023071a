// The value of a stream that only says that something happened.
#pragma once

namespace lorvane::inline engine {

struct Unit {
  bool operator==(const Unit&) const = default;
};

}  // namespace lorvane::inline engine
