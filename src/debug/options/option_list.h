// What the debug console lists: named values and actions, in categories.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lorvane::debug {

// Values go in and out as text, which serves the console's editors and the driver alike.
struct Option {
  enum class Kind { Boolean, Integer, Float, Text, Enumeration, ReadOnly, Action };

  std::string Category;
  std::string Name;
  std::string DisplayName;
  Kind What{};
  std::vector<std::string> Choices;

  // Each is empty for the kinds that lack it. Write is false for a text that is not of the option's type.
  std::function<std::string()> Read;
  std::function<bool(std::string_view)> Write;
  std::function<void()> Run;
};

std::string_view NameOf(Option::Kind kind);

// Nothing unless the whole text is a number.
std::optional<float> ParseFloat(std::string_view text);

// Each option joins the category that was named last.
class OptionList {
 public:
  OptionList& Category(std::string name);
  // Shows the option added last under another name.
  OptionList& Labelled(std::string displayName);

  OptionList& Action(std::string name, std::function<void()> run);
  OptionList& ReadOnly(std::string name, std::function<std::string()> read);
  OptionList& Boolean(std::string name, std::function<bool()> get, std::function<void(bool)> set);
  OptionList& Integer(std::string name, std::function<std::int64_t()> get, std::function<void(int)> set);
  OptionList& Float(std::string name, std::function<float()> get, std::function<void(float)> set);
  OptionList& Text(std::string name, std::function<std::string()> get, std::function<void(std::string)> set);
  // The value is an index into the choices.
  OptionList& Enumeration(std::string name, std::span<const std::string_view> choices,
                          std::function<int()> get, std::function<void(int)> set);

  // For a variable that outlives the list.
  OptionList& Variable(std::string name, bool& value);
  OptionList& Variable(std::string name, int& value);
  OptionList& Variable(std::string name, std::string& value);
  template <class Enum>
    requires std::is_enum_v<Enum>
  OptionList& Variable(std::string name, std::span<const std::string_view> choices, Enum& value) {
    return Enumeration(
        std::move(name), choices, [&value] { return static_cast<int>(value); },
        [&value](int index) { value = static_cast<Enum>(index); });
  }

  // For a getter and a setter of an object that outlives the list.
  template <class Owner, std::integral Value, class Argument>
  OptionList& Property(std::string name, Owner& owner, Value (Owner::*get)() const,
                       void (Owner::*set)(Argument)) {
    const auto read = std::bind_front(get, &owner);
    const auto write = std::bind_front(set, &owner);
    if constexpr (std::same_as<Value, bool>) {
      return Boolean(std::move(name), read, write);
    } else {
      return Integer(std::move(name), read, write);
    }
  }

  const std::vector<Option>& All() const { return options_; }
  const std::vector<std::string>& Categories() const { return categories_; }
  // Null if there is none.
  const Option* Find(std::string_view name) const;

 private:
  Option& Add(std::string name, Option::Kind kind);

  std::vector<Option> options_;
  std::vector<std::string> categories_;
};

// Some neighbouring categories, with the services that they act on.
class IOptionGroup {
 public:
  virtual ~IOptionGroup() = default;

  virtual void Declare(OptionList& options) = 0;
};

}  // namespace lorvane::debug
