/*
 * Unpacks a prefix-compressed root list and applies suffix rules to it. Each root's flags select
 * the rules, and a rule adds a spelling only if its length, stripped ending and condition all fit.
 * Lengths are measured in Latin-1, one byte to a letter, before the conversion to UTF-8.
 */
#include "content/sources/affix_dictionary.h"

#include <algorithm>
#include <map>

#include "content/text/fields.h"
#include "content/text/spelling.h"

namespace lorvane::content {
namespace {

struct SuffixRule {
  std::string_view Strip;
  std::string_view Append;
  // What the root must end with: letters, `.`, `[set]` and `[^set]`.
  std::string_view Condition;
};

// The rules hold views into `affixRules`, which must outlive the map.
std::map<char, std::vector<SuffixRule>> ParseSuffixRules(std::string_view affixRules) {
  constexpr std::size_t RuleFields = 5;  // A flag's heading has one fewer.
  // A field of "0" means that nothing is stripped or appended.
  const auto letters = [](std::string_view field) { return field == "0" ? std::string_view{} : field; };
  std::map<char, std::vector<SuffixRule>> rules;
  for (const auto line : Lines(affixRules)) {
    const auto fields = Split(line, ' ');
    if (fields.size() < RuleFields || fields[0] != "SFX") continue;
    rules[fields[1].front()].push_back({letters(fields[2]), letters(fields[3]), fields[4]});
  }
  return rules;
}

// Matches from the right, one letter for each element of the condition. With "[^aeiou]y", "party"
// passes on y and then t, while "day" fails on a.
bool EndsAsRequired(std::string_view root, std::string_view condition) {
  for (; !condition.empty(); root.remove_suffix(1)) {
    if (root.empty()) return false;
    const auto start = condition.ends_with(']') ? condition.rfind('[') : condition.size() - 1;
    if (start == std::string_view::npos) return false;
    const auto set = condition.substr(start);
    const bool isListed = set == "." || set.find(root.back()) != std::string_view::npos;
    if (isListed == set.starts_with("[^")) return false;
    condition.remove_suffix(set.size());
  }
  return true;
}

}  // namespace

std::vector<std::string> UnpackRoots(std::string_view packed) {
  // After a version byte, each entry is the length it shares with the one before, then its own letters.
  constexpr unsigned char LongShare = 30;  // The next byte adds to it.
  constexpr unsigned char EndMark = 31;
  std::vector<std::string> roots;
  std::string root;
  for (std::size_t i = 1; i < packed.size();) {
    std::size_t shared = static_cast<unsigned char>(packed[i++]);
    if (shared == EndMark) break;
    // Bytes 30 and 5 together mean 35 shared letters.
    if (shared == LongShare && i < packed.size()) shared += static_cast<unsigned char>(packed[i++]);
    // The limit keeps resize from padding the root with null characters when the shared length
    // exceeds it.
    root.resize(std::min(shared, root.size()));
    while (i < packed.size() && static_cast<unsigned char>(packed[i]) > EndMark) root += packed[i++];
    if (!root.empty()) roots.push_back(root);
  }
  return roots;
}

std::vector<std::string> ExpandRoots(const std::vector<std::string>& roots, std::string_view affixRules,
                                     std::size_t maxLength) {
  auto rules = ParseSuffixRules(affixRules);
  std::vector<std::string> spellings;
  for (const std::string_view entry : roots) {
    const auto root = entry.substr(0, entry.find('/'));
    if (root.size() <= maxLength) spellings.push_back(Latin1ToUtf8(root));
    // An entry without a slash has no flags; the limit keeps substr from throwing past its end.
    for (const char flag : entry.substr(std::min(root.size() + 1, entry.size()))) {
      // A flag without suffix rules gets an empty list here and so adds nothing.
      for (const auto& rule : rules[flag]) {
        // Strip is added on the right because an unsigned subtraction could wrap. With a maximum
        // of 7, "party" less "y" plus "ies" gives 8 > 8, so "parties" stays.
        if (root.size() + rule.Append.size() > maxLength + rule.Strip.size()) continue;
        if (!root.ends_with(rule.Strip) || !EndsAsRequired(root, rule.Condition)) continue;
        spellings.push_back(Latin1ToUtf8(root.substr(0, root.size() - rule.Strip.size())) +
                            Latin1ToUtf8(rule.Append));
      }
    }
  }
  return spellings;
}

}  // namespace lorvane::content
