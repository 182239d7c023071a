/*
 * Keeps sanitized UTF-8 text and a caret that counts decoded letters, not bytes, so edits cut the
 * text at letter positions.
 */
#include "engine/ui/text_entry.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace lorvane::inline engine {
namespace {

bool IsControl(char32_t letter) { return letter < U' ' || (letter >= U'\x7F' && letter <= U'\x9F'); }

}  // namespace

void TextEntry::SetText(std::string_view text) {
  text_ = utf8::Sanitize(text);
  caret_ = utf8::Length(text_);
}

void TextEntry::SetCaret(std::size_t caret) { caret_ = std::min(caret, utf8::Length(text_)); }

void TextEntry::Insert(std::string_view typed) {
  std::u32string letters = utf8::Decode(typed);
  std::erase_if(letters, IsControl);
  std::string addition = utf8::Encode(letters);
  // SetText ignores the limit, so the text may already be longer. With a limit of 10 and 12 units
  // present, the room is 10 - 10 = 0, where a plain subtraction would wrap around.
  if (limit_ > 0)
    addition = utf8::TruncateUtf16(addition, limit_ - std::min(limit_, utf8::Utf16Length(text_)));

  text_ = utf8::Substring(text_, 0, caret_) + addition + utf8::Substring(text_, caret_);
  caret_ += utf8::Length(addition);
}

void TextEntry::Apply(Key key) {
  switch (key) {
    case Key::Backspace:
      if (caret_ > 0) Erase(--caret_);
      break;
    case Key::Left:
      if (caret_ > 0) --caret_;
      break;
    case Key::Delete: Erase(caret_); break;
    case Key::Right: SetCaret(caret_ + 1); break;
    case Key::Home: SetCaret(0); break;
    // The size in bytes is at least the number of letters, so SetCaret brings it down to the end.
    case Key::End: SetCaret(text_.size()); break;
    default: break;
  }
}

void TextEntry::Erase(std::size_t letter) {
  text_ = utf8::Substring(text_, 0, letter) + utf8::Substring(text_, letter + 1);
}

}  // namespace lorvane::inline engine
