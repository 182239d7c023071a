/*
 * Ties a controller's start and end to its container, and derives the tag for its log lines.
 */
#include "foundation/abstract_controller.h"

#include <fmt/format.h>

namespace lorvane::inline foundation {

AbstractController<>::AbstractController() = default;
AbstractController<>::~AbstractController() = default;

void AbstractController<>::Initialize() {
  // Must precede InitializeController, so that waits begun there are already bound to the
  // container's tasks.
  if (containerTasks_) Tasks.EndWith(*containerTasks_);
  InitializeController();
}

void AbstractController<>::Dispose() {
  Disposable.Dispose();
  Tasks.Cancel();
}

std::string AbstractController<>::TagOf(std::string_view qualifiedName) {
  // Cuts the template arguments first, as they may hold colons too: "a::B<c::D>" gives "[B]", not
  // "[D>]".
  const std::string_view name = qualifiedName.substr(0, qualifiedName.find('<'));
  const std::size_t lastColon = name.rfind(':');
  return fmt::format("[{}]", lastColon == std::string_view::npos ? name : name.substr(lastColon + 1));
}

}  // namespace lorvane::inline foundation
