// Keeps what is logged while it lives, for whoever must show or count it.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/subscription.h"

namespace lorvane::inline engine::log {

class Capture {
 public:
  // Lines less severe than `least` are not kept.
  explicit Capture(Level least = Level::Debug);

  // The lines of exactly this level, oldest first.
  std::vector<std::string> Lines(Level level) const;
  std::vector<std::string> Errors() const { return Lines(Level::Error); }
  int ErrorCount() const;
  // Whether a line of any level holds the text.
  bool Contains(std::string_view text) const;
  // Returns the errors and forgets them.
  std::vector<std::string> TakeErrors();
  void Clear();

 private:
  struct Entry {
    Level Severity;
    std::string Message;
  };

  std::vector<std::string> LinesLocked(Level level) const;

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  Subscription sink_;
};

}  // namespace lorvane::inline engine::log
