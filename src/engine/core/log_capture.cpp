/*
 * Registers a sink that copies log lines into a list, which other threads may query meanwhile. The
 * list has its own mutex, since readers do not hold the log's.
 */
#include "engine/core/log_capture.h"

#include <algorithm>

namespace lorvane::inline engine::log {

Capture::Capture(Level least)
    : sink_(AddSink([this, least](Level level, std::string_view message) {
        if (level < least) return;
        const std::scoped_lock lock(mutex_);
        entries_.push_back({level, std::string(message)});
      })) {}

std::vector<std::string> Capture::Lines(Level level) const {
  const std::scoped_lock lock(mutex_);
  return LinesLocked(level);
}

int Capture::ErrorCount() const {
  const std::scoped_lock lock(mutex_);
  return static_cast<int>(std::ranges::count(entries_, Level::Error, &Entry::Severity));
}

bool Capture::Contains(std::string_view text) const {
  const std::scoped_lock lock(mutex_);
  return std::ranges::any_of(
      entries_, [&](const Entry& entry) { return entry.Message.find(text) != std::string::npos; });
}

std::vector<std::string> Capture::TakeErrors() {
  const std::scoped_lock lock(mutex_);
  // Copying and erasing under one lock keeps an error logged in between from being erased unseen.
  // Lines would lock the mutex a second time, hence LinesLocked.
  auto errors = LinesLocked(Level::Error);
  std::erase_if(entries_, [](const Entry& entry) { return entry.Severity == Level::Error; });
  return errors;
}

void Capture::Clear() {
  const std::scoped_lock lock(mutex_);
  entries_.clear();
}

// The caller must hold mutex_.
std::vector<std::string> Capture::LinesLocked(Level level) const {
  std::vector<std::string> lines;
  for (const Entry& entry : entries_) {
    if (entry.Severity == level) lines.push_back(entry.Message);
  }
  return lines;
}

}  // namespace lorvane::inline engine::log
