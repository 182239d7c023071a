// The one failure of the content tool: its message tells whoever runs the build what to mend.
#pragma once

#include <stdexcept>

namespace lorvane::content {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lorvane::content
