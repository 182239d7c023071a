#include "content/sources/thesaurus.h"

#include <algorithm>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/text/fields.h"
#include "content/text/spelling.h"
#include "engine/text/utf8.h"

namespace lorvane::content {
namespace {

constexpr std::size_t MaxSensesShown = 3;
constexpr std::size_t MaxSynonymsShown = 5;
// Follows a broader term in the German thesaurus.
constexpr std::string_view BroaderMark = " (Oberbegriff)";
// One coarse synonym is dropped; this many show that the sense itself is coarse.
constexpr int CoarseSenseSynonyms = 2;

// A base word is seldom this much rarer than its inflection; such a pair is a coincidence ("seda", "sedar").
constexpr Frequency RarestBaseRatio = 20;

// The fields of a sense after its label.
std::vector<std::string_view> SynonymsIn(std::string_view sense) {
  return Split(sense.substr(sense.find('|') + 1), '|');
}

// The Portuguese thesaurus files under a word the whole entry of each of its synonyms, headed by that
// synonym.
bool IsFiledByEntry(const std::vector<std::string_view>& senses) {
  return !senses.empty() && senses.front().starts_with("(Sinônimo)");
}

// The heads of such entries. The more of the others mention one, the nearer it is to the word's main sense.
std::vector<std::string_view> HeadsByAgreement(const std::vector<std::string_view>& entries) {
  std::vector<std::string_view> heads;
  std::unordered_map<std::string_view, int> mentions;
  for (const auto entry : entries) {
    const auto synonyms = SynonymsIn(entry);
    if (!synonyms.empty()) heads.push_back(synonyms.front());
    for (const auto synonym : synonyms) ++mentions[synonym];
  }
  std::ranges::stable_sort(heads, std::greater{}, [&](std::string_view head) { return mentions.at(head); });
  return heads;
}

std::vector<std::vector<std::string_view>> SynonymsBySense(const std::vector<std::string_view>& senses) {
  if (IsFiledByEntry(senses)) return {HeadsByAgreement(senses)};
  std::vector<std::vector<std::string_view>> synonyms;
  for (const auto sense : senses) synonyms.push_back(SynonymsIn(sense));
  return synonyms;
}

}  // namespace

Thesaurus::Thesaurus(std::string text, std::string_view heading, Endings endings,
                     const FrequencyTable& frequencies, OffenceTest isOffensive)
    : text_(text.starts_with("ISO8859-1") ? Latin1ToUtf8(text) : std::move(text)),
      heading_(heading),
      endings_(std::move(endings)),
      frequencies_(frequencies),
      isOffensive_(std::move(isOffensive)) {
  // After the encoding come the entries: "headword|count", then that many senses.
  const auto lines = Lines(text_);
  for (auto line = lines.begin(); line != lines.end();) {
    const auto head = Split(*line++, '|');
    if (head.size() != 2) continue;
    const auto end = line + std::clamp<std::int64_t>(LeadingNumber(head[1]), 0, lines.end() - line);
    senses_.try_emplace(head[0], line, end);
    line = end;
  }
}

std::optional<Endings::Base> Thesaurus::HeadwordOf(const std::string& spelling) const {
  if (senses_.contains(utf8::ToLower(spelling))) return Endings::Base{spelling};
  std::optional<Endings::Base> commonest;
  for (auto& base : endings_.BasesOf(spelling)) {
    const auto frequency = frequencies_.Of(base.Spelling);
    if (frequency * RarestBaseRatio < frequencies_.Of(spelling)) continue;
    if (commonest && frequency <= frequencies_.Of(commonest->Spelling)) continue;
    if (senses_.contains(utf8::ToLower(base.Spelling))) commonest = std::move(base);
  }
  return commonest;
}

Listing Thesaurus::Find(const std::string& spelling) const {
  const auto headword = HeadwordOf(spelling);
  if (!headword) return Listing::Absent;
  if (headword->Spelling == spelling) return Listing::Headword;
  return headword->IsOfPlural ? Listing::Plural : Listing::Inflection;
}

// Only synonyms met in ordinary prose help a player, which also rules out phrases and those marked as slang.
// The casing keeps names out, and German nouns apart from their namesakes ("Schal", "schal"). Broader terms
// stand in for a sense that lists only marked words ("fachspr."), which is often the main one: a tree is
// better told as a plant than by a rarer sense. A sense with plain but rare synonyms stays out, as before.
std::vector<std::string> Thesaurus::FitSynonyms(const std::vector<std::string_view>& sense,
                                                std::string_view headword) const {
  std::vector<std::string> synonyms, broader;
  int coarse = 0;
  bool hasPlainSynonym = false;
  for (const auto field : sense) {
    hasPlainSynonym |= field != headword && field.find('(') == std::string_view::npos;
    const bool isBroader = field.ends_with(BroaderMark);
    std::string synonym(field.substr(0, field.find(isBroader ? BroaderMark : " (Hauptform)")));
    if (isOffensive_(synonym)) {
      ++coarse;
    } else if (frequencies_.Of(synonym) > 0 && synonym != headword &&
               CasingOf(synonym) == CasingOf(headword)) {
      (isBroader ? broader : synonyms).push_back(std::move(synonym));
    }
  }
  if (coarse >= CoarseSenseSynonyms) return {};
  return synonyms.empty() && !hasPlainSynonym ? broader : synonyms;
}

std::string Thesaurus::Define(const std::string& spelling) const {
  const auto headword = HeadwordOf(spelling);
  if (!headword) return {};

  const auto key = utf8::ToLower(headword->Spelling);
  std::vector<std::string> lines;
  std::set<std::string> shown;
  for (const auto& sense : SynonymsBySense(senses_.at(key))) {
    std::vector<std::string> fresh;
    for (auto& synonym : FitSynonyms(sense, headword->Spelling)) {
      if (fresh.size() < MaxSynonymsShown && shown.insert(synonym).second)
        fresh.push_back(std::move(synonym));
    }
    if (!fresh.empty()) lines.push_back(fmt::format("• {}", fmt::join(fresh, ", ")));
    if (lines.size() == MaxSensesShown) break;
  }
  if (lines.empty()) return {};
  return fmt::format("{}\n{}", fmt::format(fmt::runtime(heading_), headword->Spelling),
                     fmt::join(lines, "\n"));
}

}  // namespace lorvane::content
