#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/json.h"

namespace lorvane::inline engine {
namespace {

// The length of the well-formed multi-byte UTF-8 sequence that starts the text, or 0.
std::size_t SequenceLength(std::string_view text) {
  const auto byteIn = [&](std::size_t index, int low, int high) {
    if (index >= text.size()) return false;
    const int byte = static_cast<unsigned char>(text[index]);
    return byte >= low && byte <= high;
  };
  const auto continues = [&](std::size_t index) { return byteIn(index, 0x80, 0xBF); };
  // The narrower second bytes rule out overlong forms, surrogates and values past U+10FFFF.
  const int lead = static_cast<unsigned char>(text[0]);
  const int low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const int high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (!byteIn(0, 0xC2, 0xF4) || !byteIn(1, low, high)) return 0;
  if (lead < 0xE0) return 2;
  if (!continues(2)) return 0;
  if (lead < 0xF0) return 3;
  return continues(3) ? 4 : 0;
}

class Writer {
 public:
  explicit Writer(bool indented) : indented_(indented) {}

  std::string Text(const Json& value) && {
    Write(value);
    return std::move(out_);
  }

 private:
  void Write(const Json& value) {
    if (value.IsString()) return WriteString(value.Text());
    if (value.IsArray()) return WriteAll('[', value.Items(), ']');
    if (value.IsObject()) return WriteAll('{', value.Members(), '}');
    if (value.IsDouble()) return WriteDouble(*value.As<double>());
    if (const auto number = value.As<std::int64_t>()) return WriteInteger(fmt::format_int(*number));
    if (const auto number = value.As<std::uint64_t>()) return WriteInteger(fmt::format_int(*number));
    out_ += value.IsNull() ? "null" : *value.As<bool>() ? "true" : "false";
  }

  void Write(const Json::Member& member) {
    WriteString(member.first);
    out_ += indented_ ? ": " : ":";
    Write(member.second);
  }

  template <class Elements>
  void WriteAll(char open, const Elements& elements, char close) {
    out_ += open;
    ++depth_;
    for (const auto& element : elements) {
      if (&element != elements.data()) out_ += ',';
      BreakLine();
      Write(element);
    }
    --depth_;
    if (!elements.empty()) BreakLine();
    out_ += close;
  }

  void BreakLine() {
    if (indented_) out_.append("\n").append(2 * depth_, ' ');
  }

  void WriteInteger(const fmt::format_int& digits) { out_.append(digits.data(), digits.size()); }

  void WriteDouble(double number) {
    const std::string digits = std::isfinite(number) ? fmt::to_string(number) : "null";
    out_ += digits;
    // A whole number keeps a fraction, so that it is read back as the same kind.
    if (digits.find_first_not_of("-0123456789") == std::string::npos) out_ += ".0";
  }

  void WriteString(std::string_view text) {
    out_ += '"';
    while (!text.empty()) {
      std::size_t plain = 0;
      while (plain < text.size() && IsPlain(text[plain])) ++plain;
      out_ += text.substr(0, plain);
      text.remove_prefix(plain);
      if (!text.empty()) text.remove_prefix(WriteSpecial(text));
    }
    out_ += '"';
  }

  static bool IsPlain(char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }

  // Writes the text's first character and returns how many bytes it took.
  std::size_t WriteSpecial(std::string_view text) {
    constexpr std::string_view Escaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view Letters = "\"\\bfnrt";
    const auto byte = static_cast<unsigned char>(text[0]);
    if (const auto index = Escaped.find(text[0]); index != std::string_view::npos) {
      out_ += {'\\', Letters[index]};
    } else if (byte < 0x80) {
      fmt::format_to(std::back_inserter(out_), "\\u{:04x}", byte);
    } else if (const std::size_t length = SequenceLength(text)) {
      out_ += text.substr(0, length);
      return length;
    } else {
      out_ += "\uFFFD";
    }
    return 1;
  }

  bool indented_;
  std::size_t depth_ = 0;
  std::string out_;
};

}  // namespace

std::string Json::Dump() const { return Writer(false).Text(*this); }

std::string Json::DumpIndented() const { return Writer(true).Text(*this); }

}  // namespace lorvane::inline engine
