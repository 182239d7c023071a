// A reference to a translated text, with the arguments of its placeholders.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lorvane::inline engine {

// What fills one placeholder: "0", "1"... name the positional ones.
struct TextArgument {
  using Value = std::variant<std::int64_t, std::string>;

  std::string Name;
  Value Content;

  bool operator==(const TextArgument&) const = default;
};

template <class T>
concept TextArgumentValue = std::integral<T> || std::convertible_to<const T&, std::string_view>;

// `Localization` turns it into text, in whatever language is selected at the time.
class LocalizedString {
 public:
  LocalizedString() = default;
  explicit LocalizedString(std::string entry) : entry_(std::move(entry)) {}

  const std::string& Entry() const { return entry_; }
  const std::vector<TextArgument>& Arguments() const { return arguments_; }
  bool IsEmpty() const { return entry_.empty(); }

  // A copy with {0}, {1}... filled.
  template <TextArgumentValue... Values>
  [[nodiscard]] LocalizedString With(const Values&... values) const {
    LocalizedString filled = *this;
    [[maybe_unused]] int position = 0;
    (filled.Set(std::to_string(position++), ToValue(values)), ...);
    return filled;
  }

  // A copy with {name} filled.
  template <TextArgumentValue Value>
  [[nodiscard]] LocalizedString Named(std::string name, const Value& value) const {
    LocalizedString filled = *this;
    filled.Set(std::move(name), ToValue(value));
    return filled;
  }

  bool operator==(const LocalizedString&) const = default;

 private:
  static TextArgument::Value ToValue(std::integral auto number) { return static_cast<std::int64_t>(number); }
  static TextArgument::Value ToValue(std::string_view text) { return std::string(text); }

  void Set(std::string name, TextArgument::Value value);

  std::string entry_;
  std::vector<TextArgument> arguments_;
};

// Text("Common/Collect"), or Text("Shop/Coins", 250) with positional arguments.
template <TextArgumentValue... Values>
LocalizedString Text(std::string entry, const Values&... values) {
  return LocalizedString(std::move(entry)).With(values...);
}

}  // namespace lorvane::inline engine
