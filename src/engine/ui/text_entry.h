// One line of text being edited at a caret.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/input/input_event.h"

namespace lorvane::inline engine {

class TextEntry {
 public:
  const std::string& Text() const { return text_; }
  // Puts the caret at the end.
  void SetText(std::string_view text);

  // In letters.
  std::size_t Caret() const { return caret_; }
  void SetCaret(std::size_t caret);

  // In UTF-16 units; 0 sets no limit.
  void SetLimit(std::size_t limit) { limit_ = limit; }

  // Takes as much as the limit allows, and no control characters.
  void Insert(std::string_view typed);
  void Apply(Key key);

 private:
  void Erase(std::size_t letter);

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t limit_ = 0;
};

}  // namespace lorvane::inline engine
