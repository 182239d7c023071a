#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace lorvane::inline engine {
namespace {

// Builds a Json straight from the parser's events, with no tree in between.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json TakeRoot() { return std::move(root_); }

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(); }
  bool end_object() override { return Close(std::move(open_.back().Members)); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Close(std::move(open_.back().Items)); }

  bool key(string_t& name) override {
    Level& level = open_.back();
    const auto [position, isNew] = level.Positions.try_emplace(name, level.Members.size());
    if (isNew) level.Members.emplace_back(std::move(name), nullptr);
    level.Current = position->second;
    return true;
  }

  // The parser's own message quotes the input, which may hold a secret.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
    throw JsonError(fmt::format("malformed JSON at byte {}", position));
  }

 private:
  // An array or object that is still being read.
  struct Level {
    Json::Array Items;
    Json::Object Members;
    std::unordered_map<std::string, std::size_t> Positions;
    std::size_t Current = 0;
  };

  bool Add(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (Level& level = open_.back(); level.Members.empty()) {
      level.Items.push_back(std::move(value));
    } else {
      level.Members[level.Current].second = std::move(value);
    }
    return true;
  }

  bool Open() {
    if (std::ssize(open_) == Json::MaxDepth) throw JsonError("JSON nested too deeply");
    open_.emplace_back();
    return true;
  }

  bool Close(Json value) {
    open_.pop_back();
    return Add(std::move(value));
  }

  std::vector<Level> open_;
  Json root_;
};

}  // namespace

Json Json::Parse(std::string_view text) {
  // The parser would take a NUL for the end of the text and accept whatever follows it.
  if (text.find('\0') != std::string_view::npos) throw JsonError("malformed JSON: it holds a NUL byte");
  Builder builder;
  nlohmann::json::sax_parse(text, &builder);
  return builder.TakeRoot();
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace lorvane::inline engine
