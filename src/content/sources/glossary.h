// What a reference work knows of a spelling.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lorvane::content {

// From the furthest to the closest match.
enum class Listing { Absent, Inflection, Plural, Headword };

// Whether a piece of a definition must be kept from players.
using OffenceTest = std::function<bool(std::string_view text)>;

class Glossary {
 public:
  virtual ~Glossary() = default;

  virtual Listing Find(const std::string& spelling) const = 0;

  // The text that the game shows, or an empty one. An inflection is explained by its base word.
  virtual std::string Define(const std::string& spelling) const = 0;
};

}  // namespace lorvane::content
