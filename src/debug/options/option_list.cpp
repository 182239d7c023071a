/*
 * Turns typed getters and setters into options that are read and written as text. Each builder
 * method adds one entry through Add and then fills in the functions that its kind supports.
 * Variable and Property end up in the same typed methods, so parsing and formatting are settled in
 * one place. A category must be named before the first option.
 */
#include "debug/options/option_list.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/parse.h"

namespace lorvane::debug {
namespace {

// Joins a parser and a setter. The result tells only whether the text could be parsed: a setter
// may still ignore the value, and true is returned all the same.
template <class Value>
auto Writing(std::optional<Value> (*parse)(std::string_view), std::function<void(Value)> set) {
  return [parse, set = std::move(set)](std::string_view text) {
    const std::optional<Value> value = parse(text);
    if (value) set(*value);
    return value.has_value();
  };
}

// The counterpart of Writing: calls the getter at each reading, so the text follows the current
// value.
template <class Value>
auto Reading(std::function<Value()> get) {
  return [get = std::move(get)] { return fmt::to_string(get()); };
}

std::optional<bool> ParseBoolean(std::string_view text) {
  // Only these exact words count, in lower case. They are also what Reading yields for a boolean,
  // so a value that was read can be written back.
  if (text != "true" && text != "false") return std::nullopt;
  return text == "true";
}

}  // namespace

std::string_view NameOf(Option::Kind kind) {
  // Indexed by the number of the kind, so the order must match Option::Kind: Text is 3 and gives
  // "text".
  constexpr std::string_view Names[] = {"boolean",     "integer",   "float", "text",
                                        "enumeration", "read-only", "action"};
  return Names[static_cast<int>(kind)];
}

std::optional<float> ParseFloat(std::string_view text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end check refuses "1.5x", where parsing stops at the x. Infinity and NaN do parse, and are
  // refused by the last test. An empty text or a leading space is an error already.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

OptionList& OptionList::Category(std::string name) {
  categories_.push_back(std::move(name));
  return *this;
}

OptionList& OptionList::Labelled(std::string displayName) {
  // Needs an option to have been added. Only the shown name changes; Find still goes by Name.
  options_.back().DisplayName = std::move(displayName);
  return *this;
}

OptionList& OptionList::Action(std::string name, std::function<void()> run) {
  Add(std::move(name), Option::Kind::Action).Run = std::move(run);
  return *this;
}

OptionList& OptionList::ReadOnly(std::string name, std::function<std::string()> read) {
  Add(std::move(name), Option::Kind::ReadOnly).Read = std::move(read);
  return *this;
}

OptionList& OptionList::Boolean(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
  // The reference holds only until the next option is added, since the vector may then move its
  // elements, so the entry is filled at once.
  Option& option = Add(std::move(name), Option::Kind::Boolean);
  option.Read = Reading(std::move(get));
  option.Write = Writing(ParseBoolean, std::move(set));
  return *this;
}

OptionList& OptionList::Integer(std::string name, std::function<std::int64_t()> get,
                                std::function<void(int)> set) {
  // The getter is 64 bits wide, so larger counters can be shown, while a written text must fit an
  // int.
  Option& option = Add(std::move(name), Option::Kind::Integer);
  option.Read = Reading(std::move(get));
  option.Write = Writing(ParseInteger<int>, std::move(set));
  return *this;
}

OptionList& OptionList::Float(std::string name, std::function<float()> get, std::function<void(float)> set) {
  Option& option = Add(std::move(name), Option::Kind::Float);
  option.Read = Reading(std::move(get));
  option.Write = Writing(ParseFloat, std::move(set));
  return *this;
}

OptionList& OptionList::Text(std::string name, std::function<std::string()> get,
                             std::function<void(std::string)> set) {
  Option& option = Add(std::move(name), Option::Kind::Text);
  option.Read = std::move(get);
  // Any text is accepted as far as the type goes, and a setter that wants a certain form must
  // check it itself.
  option.Write = [set = std::move(set)](std::string_view text) {
    set(std::string(text));
    return true;
  };
  return *this;
}

OptionList& OptionList::Enumeration(std::string name, std::span<const std::string_view> choices,
                                    std::function<int()> get, std::function<void(int)> set) {
  Option& option = Add(std::move(name), Option::Kind::Enumeration);
  option.Choices.assign(choices.begin(), choices.end());
  // Both closures own a copy of the names, as a reference into the option would dangle once the
  // vector moves it. An index outside the choices makes at() throw.
  option.Read = [names = option.Choices, get = std::move(get)] { return names.at(get()); };
  option.Write = [names = option.Choices, set = std::move(set)](std::string_view text) {
    // The match is exact, case included. Among None, Collection and Leaderboard, "Leaderboard"
    // sets 2, and an unknown name sets nothing and returns false.
    const auto choice = std::ranges::find(names, text);
    if (choice != names.end()) set(static_cast<int>(choice - names.begin()));
    return choice != names.end();
  };
  return *this;
}

// The closures keep the variable's address, so changes made elsewhere show at the next reading.
OptionList& OptionList::Variable(std::string name, bool& value) {
  return Boolean(std::move(name), [&value] { return value; }, [&value](bool next) { value = next; });
}

OptionList& OptionList::Variable(std::string name, int& value) {
  return Integer(std::move(name), [&value] { return value; }, [&value](int next) { value = next; });
}

OptionList& OptionList::Variable(std::string name, std::string& value) {
  return Text(
      std::move(name), [&value] { return value; }, [&value](std::string next) { value = std::move(next); });
}

const Option* OptionList::Find(std::string_view name) const {
  // Searches across all categories and returns the first match, so a repeated name hides the later
  // option. The pointer is good only until another option is added.
  const auto option = std::ranges::find(options_, name, &Option::Name);
  return option == options_.end() ? nullptr : &*option;
}

Option& OptionList::Add(std::string name, Option::Kind kind) {
  // Reads the last category, so one must exist by now. The shown name starts as the option's own
  // name until Labelled replaces it.
  return options_.emplace_back(
      Option{.Category = categories_.back(), .Name = name, .DisplayName = name, .What = kind});
}

}  // namespace lorvane::debug
