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
// One coarse synonym is dropped; this many show that the sense itself is coarse.
constexpr int CoarseSenseSynonyms = 2;

// The Portuguese thesaurus files under a word every entry that mentions it; the word's own is labelled so.
void KeepOwnEntry(std::vector<std::string_view>& senses, std::string_view headword) {
  const auto label = fmt::format("){}|", headword);
  const auto own = std::ranges::find_if(senses, [&](std::string_view sense) {
    return sense.substr(0, sense.find('|') + 1).ends_with(label);
  });
  if (own != senses.end()) senses = {*own};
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
    if (head[0].find(' ') == std::string_view::npos) {
      KeepOwnEntry(senses_.try_emplace(head[0], line, end).first->second, head[0]);
    }
    line = end;
  }
}

std::optional<Endings::Base> Thesaurus::HeadwordOf(const std::string& spelling) const {
  if (senses_.contains(utf8::ToLower(spelling))) return Endings::Base{spelling};
  for (auto& base : endings_.BasesOf(spelling)) {
    if (senses_.contains(utf8::ToLower(base.Spelling))) return std::move(base);
  }
  return std::nullopt;
}

Listing Thesaurus::Find(const std::string& spelling) const {
  const auto headword = HeadwordOf(spelling);
  if (!headword) return Listing::Absent;
  if (headword->Spelling == spelling) return Listing::Headword;
  return headword->IsOfPlural ? Listing::Plural : Listing::Inflection;
}

// Only synonyms met in ordinary prose help a player, which also rules out phrases and those marked as slang.
std::vector<std::string> Thesaurus::FitSynonyms(std::string_view sense, std::string_view headword) const {
  std::vector<std::string> synonyms;
  int coarse = 0;
  for (const auto field : Split(sense.substr(sense.find('|') + 1), '|')) {
    std::string synonym(field.substr(0, field.find(" (Hauptform)")));
    if (isOffensive_(synonym)) {
      ++coarse;
    } else if (!field.ends_with("(Oberbegriff)") && frequencies_.Of(synonym) > 0 &&
               utf8::ToLower(synonym) != headword) {
      synonyms.push_back(std::move(synonym));
    }
  }
  if (coarse >= CoarseSenseSynonyms) return {};
  // Most thesauri give the closest synonyms first; an alphabetical order tells nothing.
  if (std::ranges::is_sorted(synonyms, {}, [](const std::string& s) { return Fold(s, {}); })) {
    std::ranges::stable_sort(synonyms, std::greater{}, [&](const auto& s) { return frequencies_.Of(s); });
  }
  return synonyms;
}

std::string Thesaurus::Define(const std::string& spelling) const {
  const auto headword = HeadwordOf(spelling);
  if (!headword) return {};

  const auto key = utf8::ToLower(headword->Spelling);
  std::vector<std::string> lines;
  std::set<std::string> shown;
  for (const auto sense : senses_.at(key)) {
    std::vector<std::string> fresh;
    for (auto& synonym : FitSynonyms(sense, key)) {
      if (fresh.size() < MaxSynonymsShown && shown.insert(synonym).second) fresh.push_back(std::move(synonym));
    }
    if (!fresh.empty()) lines.push_back(fmt::format("• {}", fmt::join(fresh, ", ")));
    if (lines.size() == MaxSensesShown) break;
  }
  if (lines.empty()) return {};
  return fmt::format("{}\n{}", fmt::format(fmt::runtime(heading_), headword->Spelling), fmt::join(lines, "\n"));
}

}  // namespace lorvane::content
