/*
 * Splits text into cells, one per character or inline picture. MarkupReader walks the text once,
 * offering each bracketed stretch to ApplyTag; if that declines, the bracket becomes an ordinary
 * character and reading goes on right after it. Open colour tags form a stack whose top tints the
 * characters that follow.
 */
#include "engine/ui/markup.h"

#include <charconv>

#include "engine/render/inline_pictures.h"
#include "engine/text/utf8.h"

namespace lorvane::inline engine {
namespace {

// What follows `prefix` in the tag, without quotes.
std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix)) return {};
  tag.remove_prefix(prefix.size());
  // The size check keeps a lone quote mark from counting as both the opening and the closing one.
  const bool quoted = tag.size() >= 2 && tag.starts_with('"') && tag.ends_with('"');
  return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

std::optional<Sprite> PictureOf(std::string_view tag, const InlinePictures& pictures) {
  if (const auto name = ValueAfter(tag, "sprite name=")) return pictures.Find(*name);
  const auto number = ValueAfter(tag, "sprite=");
  if (!number) return {};
  int index = 0;
  const auto [end, error] = std::from_chars(number->begin(), number->end(), index);
  // Digits must fill the whole value, so "12a" is no picture number and the tag stays text.
  if (error != std::errc{} || end != number->end()) return {};
  return pictures.Find(index);
}

class MarkupReader {
 public:
  explicit MarkupReader(const InlinePictures& pictures) : pictures_(pictures) {}

  // Callable only on a temporary, because the cells are moved out at the end.
  std::vector<TextCell> Read(std::string_view text) && {
    for (std::size_t offset = 0; offset < text.size();) {
      const std::size_t close = text[offset] == '<' ? text.find('>', offset) : std::string_view::npos;
      if (close != std::string_view::npos && ApplyTag(text.substr(offset + 1, close - offset - 1))) {
        offset = close + 1;
      } else {
        // Next advances the offset past the character, which is what moves the loop on here.
        cells_.push_back({utf8::Next(text, offset), colors_.back()});
      }
    }
    return std::move(cells_);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    if (tag == "/color") {
      // The bottom entry, no tint, is never popped, so back() stays valid; a closing tag too many
      // is swallowed.
      if (colors_.size() > 1) colors_.pop_back();
      return true;
    }
    if (const auto color = Color::Parse(ValueAfter(tag, "color=").value_or(""))) {
      colors_.push_back(color);
      return true;
    }
    const std::optional<Sprite> picture = PictureOf(tag, pictures_);
    // A picture tag whose picture is empty still counts as a tag: it vanishes from the text
    // without leaving a cell.
    if (picture && *picture) cells_.push_back({.Picture = *picture});
    return picture.has_value();
  }

  const InlinePictures& pictures_;
  std::vector<std::optional<Color>> colors_{std::nullopt};
  std::vector<TextCell> cells_;
};

}  // namespace

std::vector<TextCell> ReadPlainText(std::string_view text) {
  std::vector<TextCell> cells;
  for (std::size_t offset = 0; offset < text.size();) cells.push_back({utf8::Next(text, offset)});
  return cells;
}

std::vector<TextCell> ReadMarkup(std::string_view text, const InlinePictures& pictures) {
  return MarkupReader(pictures).Read(text);
}

}  // namespace lorvane::inline engine
