/*
 * Loads the text of a WordNet database into lookup tables once, then tells from them whether a
 * spelling is listed and how to word its definition. The constructor parses the use counts first,
 * because ReadSenses attaches them as it follows the index into the synset data. Coarse glosses
 * are dropped while loading, whereas the caller's offence test runs in Define. Both lookups try
 * the own glosses first and then ReadingsOf, which puts senses of the spelling itself ahead of
 * senses of its base forms; Find relies on that order.
 */
#include "content/sources/wordnet.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "content/text/fields.h"

namespace lorvane::content {
namespace {

constexpr std::size_t MaxSensesShown = 3;
// Counted in bytes. The first sense is shown even when it alone is longer.
constexpr std::size_t MaxDefinitionLength = 260;
// A sense this many times rarer than the commonest is not worth the room.
constexpr std::int64_t RareSenseRatio = 25;
// "Left" is more likely meant as itself than as a form of "leave".
constexpr std::int64_t HeadwordWeight = 4;

struct ClassFiles {
  std::string_view Name;
  std::string_view Suffix;
  // The digits that stand for the class in a sense key.
  std::string_view KeyDigits;
};

// Nouns must stay first: Find takes the first class to be the one whose inflected forms are
// plurals. Adjectives have two digits because WordNet gives satellite adjectives a 5 of their own.
constexpr std::array<ClassFiles, 4> Classes{
    {{"noun", "noun", "1"}, {"verb", "verb", "2"}, {"adjective", "adj", "35"}, {"adverb", "adv", "4"}}};

// `Inflected` is cut off the end and `Base` put in its place, so "ies" and "y" take "berries" to
// "berry". A doubled consonant is not undone, so "stopped" can reach "stop" only through the
// irregular forms.
struct RegularEnding {
  std::string_view Class;
  std::string_view Inflected;
  std::string_view Base;
};

// Within a class the first that leads to a word wins: "hoped" is "hope" before it is "hop".
constexpr auto RegularEndings = std::to_array<RegularEnding>({
    {"noun", "s", ""},
    {"noun", "es", ""},
    {"noun", "ies", "y"},
    {"noun", "men", "man"},
    {"verb", "s", ""},
    {"verb", "es", ""},
    {"verb", "ies", "y"},
    {"verb", "ed", "e"},
    {"verb", "ed", ""},
    {"verb", "ing", "e"},
    {"verb", "ing", ""},
    {"adjective", "er", "e"},
    {"adjective", "er", ""},
    {"adjective", "est", "e"},
    {"adjective", "est", ""},
});

constexpr auto CoarseLabels =
    std::to_array<std::string_view>({"offensive term", "offensive name", "obscene", "slur", "vulgar",
                                     "derogatory", "disparaging", "slang", "sexual"});

// ParseUses stores under this name and ReadSenses looks it up, so both must build it here.
std::string SenseName(std::string_view lemma, std::string_view wordClass, std::int64_t number) {
  return fmt::format("{} {} {}", lemma, wordClass, number);
}

// Each line is "lemma%class:... senseNumber uses".
std::unordered_map<std::string, std::int64_t> ParseUses(std::string_view text) {
  std::unordered_map<std::string, std::int64_t> uses;
  for (const auto line : Lines(text)) {
    const auto fields = Split(line, ' ');
    const auto key = Split(fields[0], '%');
    if (fields.size() != 3 || key.size() != 2) continue;
    for (const auto& wordClass : Classes) {
      if (wordClass.KeyDigits.find(key[1].front()) == std::string_view::npos) continue;
      // For example, "dog%1:05:00:: 1 42" stores 42 under "dog noun 1".
      uses[SenseName(key[0], wordClass.Name, LeadingNumber(fields[1]))] = LeadingNumber(fields[2]);
    }
  }
  return uses;
}

// The index is all lower case; only the synset tells "china" from "China".
bool ListsInLowerCase(std::string_view synset, std::string_view lemma) {
  constexpr std::size_t WordCountField = 3;
  constexpr int Hexadecimal = 16;
  const auto fields = Split(synset.substr(0, synset.find('|')), ' ');
  if (fields.size() <= WordCountField) return false;
  auto left = LeadingNumber(fields[WordCountField], Hexadecimal);
  // Words and their ids alternate after the count, hence the step of two. A count of "0a" means
  // ten words.
  for (auto i = WordCountField + 1; left > 0 && i < fields.size(); i += 2, --left) {
    // An adjective may carry a marker, as in "galore(ip)", that is not part of the word.
    if (fields[i].substr(0, fields[i].find('(')) == lemma) return true;
  }
  return false;
}

// The gloss without the quoted examples that follow it.
std::string_view GlossOf(std::string_view synset) {
  const auto bar = synset.find("| ");
  if (bar == std::string_view::npos) return {};
  auto gloss = synset.substr(bar + 2);
  gloss = gloss.substr(0, gloss.find('"'));
  // If nothing but separators is left, npos + 1 wraps to 0 and the gloss comes out empty, which
  // makes ReadSenses skip the sense.
  return gloss.substr(0, gloss.find_last_not_of(" ;:,") + 1);
}

// A label matches inside longer words too: "sexual" also rules out a gloss that says "asexual".
bool IsLabelledCoarse(std::string_view gloss) {
  return std::ranges::any_of(CoarseLabels, [&](auto label) { return gloss.find(label) != gloss.npos; });
}

}  // namespace

WordNet::WordNet(const std::function<std::string(const std::string&)>& read, std::string_view ownGlosses,
                 OffenceTest isOffensive)
    : isOffensive_(std::move(isOffensive)) {
  const auto uses = ParseUses(read("cntlist.rev"));
  for (const auto& files : Classes) {
    auto& wordClass = classes_.emplace_back();
    wordClass.Name = files.Name;
    // The index counts bytes of the data file, so `read` must return that text unaltered;
    // converted line ends would shift the offsets.
    ReadSenses(wordClass, read(fmt::format("index.{}", files.Suffix)),
               read(fmt::format("data.{}", files.Suffix)), uses);
    const auto irregulars = read(fmt::format("{}.exc", files.Suffix));
    for (const auto line : Lines(irregulars)) {
      const auto forms = Split(line, ' ');
      wordClass.IrregularBases[std::string(forms[0])].assign(forms.begin() + 1, forms.end());
    }
  }
  for (const auto line : ListLines(ownGlosses)) {
    // A gloss with a colon of its own makes three fields and is skipped. For a repeated word the
    // first gloss stays.
    if (const auto fields = Split(line, ':'); fields.size() == 2) ownGlosses_.emplace(fields[0], fields[1]);
  }
}

// An index line is "lemma class senseCount ..." and ends with the byte offset of each sense's synset.
void WordNet::ReadSenses(WordClass& wordClass, std::string_view index, std::string_view synsets,
                         const std::unordered_map<std::string, std::int64_t>& uses) {
  constexpr std::size_t SenseCountField = 2;
  for (const auto line : Lines(index)) {
    const auto fields = Split(line, ' ');
    if (fields.size() <= SenseCountField || fields[0].find('_') != std::string_view::npos) continue;
    const auto lemma = fields[0];
    // The limit keeps the offsets below from reaching before the start of the line. A third field
    // that is no number counts as 0 senses.
    const auto count = std::min(LeadingNumber(fields[SenseCountField]), std::ssize(fields));
    for (std::int64_t number = 1; number <= count; ++number) {
      // With two senses, number 1 is the last field but one and number 2 the last. A skipped sense
      // still uses up its number, which keeps later ones in step with `uses`.
      const auto offset = static_cast<std::size_t>(LeadingNumber(*(fields.end() - count + number - 1)));
      if (offset >= synsets.size()) continue;
      const auto synset = synsets.substr(offset, synsets.find('\n', offset) - offset);
      const auto gloss = GlossOf(synset);
      if (gloss.empty() || !ListsInLowerCase(synset, lemma) || IsLabelledCoarse(gloss)) continue;
      const auto counted = uses.find(SenseName(lemma, wordClass.Name, number));
      wordClass.Senses[std::string(lemma)].push_back(
          {std::string(gloss), counted == uses.end() ? 0 : counted->second});
    }
  }
}

// The readings point into `classes_`, so they are valid only while this object lives.
std::vector<WordNet::Reading> WordNet::ReadingsOf(const std::string& spelling) const {
  std::vector<Reading> readings;
  const auto add = [&](const WordClass& wordClass, const std::string& base) {
    const auto found = wordClass.Senses.find(base);
    if (found == wordClass.Senses.end()) return false;
    for (const auto& sense : found->second) readings.push_back({base, &wordClass, &sense});
    return true;
  };
  for (const auto& wordClass : classes_) add(wordClass, spelling);
  for (const auto& wordClass : classes_) {
    if (const auto found = wordClass.IrregularBases.find(spelling); found != wordClass.IrregularBases.end()) {
      for (const auto& base : found->second) {
        if (base != spelling) add(wordClass, base);
      }
      // The irregular list is final for its class: the regular endings are not tried even if none
      // of the listed bases has a sense.
      continue;
    }
    for (const auto& ending : RegularEndings) {
      if (ending.Class != wordClass.Name || !spelling.ends_with(ending.Inflected)) continue;
      const auto stem = spelling.substr(0, spelling.size() - ending.Inflected.size());
      // Without the "ss" test, "glass" would be looked up as "glas".
      if (!spelling.ends_with("ss") && add(wordClass, stem + std::string(ending.Base))) break;
    }
  }
  return readings;
}

Listing WordNet::Find(const std::string& spelling) const {
  if (ownGlosses_.contains(spelling)) return Listing::Headword;
  const auto readings = ReadingsOf(spelling);
  if (readings.empty()) return Listing::Absent;
  if (readings.front().Base == spelling) return Listing::Headword;
  // A form of both a noun and a verb, such as "runs", counts as a plural because nouns are read
  // first.
  return readings.front().Class == &classes_.front() ? Listing::Plural : Listing::Inflection;
}

std::string WordNet::Define(const std::string& spelling) const {
  if (const auto own = ownGlosses_.find(spelling); own != ownGlosses_.end()) return own->second;

  // Adding 1 lets the headword bonus work on senses with no uses. Such a headword sense weighs 4,
  // the same as an inflected one with 3 uses, and the stable sort then keeps the headword first.
  const auto weight = [&](const Reading& reading) {
    return (reading.Meaning->Uses + 1) * (reading.Base == spelling ? HeadwordWeight : 1);
  };
  auto readings = ReadingsOf(spelling);
  std::ranges::stable_sort(readings, std::greater{}, weight);
  readings.resize(std::min(readings.size(), MaxSensesShown));
  // The cut to three has already been made, so a sense removed here is not replaced by a fourth.
  // If none remains the definition is empty, although Find still lists the word.
  std::erase_if(readings, [&](const Reading& reading) { return isOffensive_(reading.Meaning->Gloss); });

  std::string text;
  for (const auto& reading : readings) {
    const auto line = fmt::format("{} ({}): {}", reading.Base, reading.Class->Name, reading.Meaning->Gloss);
    // Against a first sense of weight 100, a weight of 3 is rare (75 < 100) and a weight of 4 is
    // not. The readings are sorted, so those after a rare one are rare too.
    const bool isRare = weight(reading) * RareSenseRatio < weight(readings.front());
    if (!text.empty() && (isRare || text.size() + line.size() > MaxDefinitionLength)) break;
    text += text.empty() ? line : '\n' + line;
  }
  return text;
}

}  // namespace lorvane::content
