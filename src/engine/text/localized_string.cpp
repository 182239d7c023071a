/*
 * Stores arguments by name: filling a name again replaces its value and keeps its place in the
 * list.
 */
#include "engine/text/localized_string.h"

#include <algorithm>

namespace lorvane::inline engine {

void LocalizedString::Set(std::string name, TextArgument::Value value) {
  const auto known = std::ranges::find(arguments_, name, &TextArgument::Name);
  if (known != arguments_.end()) {
    known->Content = std::move(value);
  } else {
    arguments_.push_back({std::move(name), std::move(value)});
  }
}

}  // namespace lorvane::inline engine
