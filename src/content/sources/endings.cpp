/*
 * Reads rules that map inflected endings to base endings, then tries each rule on a spelling,
 * swapping the ending to propose a base.
 */
#include "content/sources/endings.h"

#include <fmt/format.h>

#include "content/content_error.h"
#include "content/text/fields.h"

namespace lorvane::content {
namespace {

constexpr std::size_t MinStemLength = 2;

std::string WithoutHyphen(std::string_view ending) {
  return std::string(ending.substr(ending.starts_with('-') ? 1 : 0));
}

}  // namespace

Endings::Endings(std::string_view rules) {
  for (const auto line : ListLines(rules)) {
    const auto sides = Split(line, ':');
    if (sides.size() != 2) throw ContentError(fmt::format("\"{}\" is not a rule for endings", line));
    // The last item is the base ending; a leading "plural" only sets the flag.
    const auto base = Split(sides[0], ' ');
    for (const auto inflected : Split(sides[1], ' ')) {
      rules_.push_back({.Inflected = WithoutHyphen(inflected),
                        .Base = WithoutHyphen(base.back()),
                        .IsWholeWord = !inflected.starts_with('-'),
                        .IsPlural = base.front() == "plural"});
    }
  }
}

std::vector<Endings::Base> Endings::BasesOf(std::string_view spelling) const {
  std::vector<Base> bases;
  for (const auto& rule : rules_) {
    if (!spelling.ends_with(rule.Inflected)) continue;
    const auto stem = spelling.substr(0, spelling.size() - rule.Inflected.size());
    // A whole-word rule must match the entire spelling, an ending must leave a long enough stem.
    // Under "-er: -e -es", "chantes" leaves "chant" and gives "chanter", but "les" leaves only "l"
    // and gives nothing.
    if (rule.IsWholeWord ? stem.empty() : stem.size() >= MinStemLength) {
      bases.push_back({std::string(stem) + rule.Base, rule.IsPlural});
    }
  }
  return bases;
}

}  // namespace lorvane::content
