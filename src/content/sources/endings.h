// Leads from an inflected spelling to the base words it may come from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lorvane::content {

class Endings {
 public:
  struct Base {
    std::string Spelling;
    bool IsOfPlural = false;
  };

  // Lines such as "-er: -e -es" (a base ending, then its inflections), "plural -al: -aux" and, for irregular
  // words, "être: est sont".
  explicit Endings(std::string_view rules);

  // In the order of the rules. They are guesses: only a dictionary can tell which exist.
  std::vector<Base> BasesOf(std::string_view spelling) const;

 private:
  struct Rule {
    std::string Inflected;
    std::string Base;
    bool IsWholeWord = false;
    bool IsPlural = false;
  };

  std::vector<Rule> rules_;
};

}  // namespace lorvane::content
