/*
 * Keeps one table of targets, each with its permitted modes and the one in force, behind a single
 * mutex. Declare fills it, Set changes a mode, and the readers return copies, so nothing they hand
 * out needs the lock.
 */
#include "platform/faults.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace lorvane::platform {

void Faults::Declare(std::string_view target, std::vector<std::string> modes) {
  const std::scoped_lock lock(mutex_);
  // Replaces the list alone: a new target starts at Off, and a mode in force stays even if the new
  // list lacks it.
  targets_[std::string(target)].Modes = std::move(modes);
}

void Faults::Set(std::string_view target, std::string_view mode) {
  const std::scoped_lock lock(mutex_);
  const auto found = targets_.find(target);
  if (found == targets_.end()) throw std::invalid_argument(fmt::format("No fault target \"{}\"", target));
  auto& [modes, current] = found->second;
  // Off needs no declaration.
  if (mode != Off && std::ranges::find(modes, mode) == modes.end()) {
    throw std::invalid_argument(
        fmt::format("The modes of {} are {} and {}", target, fmt::join(modes, ", "), Off));
  }
  current = mode;
}

std::string Faults::Mode(std::string_view target) const {
  const std::scoped_lock lock(mutex_);
  const auto found = targets_.find(target);
  return found == targets_.end() ? std::string(Off) : found->second.Current;
}

std::map<std::string, Faults::Target, std::less<>> Faults::Targets() const {
  const std::scoped_lock lock(mutex_);
  return targets_;
}

}  // namespace lorvane::platform
