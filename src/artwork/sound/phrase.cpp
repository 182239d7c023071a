/*
 * Parses the text notation of phrases into notes with MIDI keys. Words are read one step at a
 * time, and the phrase's step count doubles as the index of the current step until the word has
 * been handled.
 */
#include "artwork/sound/phrase.h"

#include <sstream>

namespace lorvane::artwork {
namespace {

// A letter, an optional '#' or 'b', and the octave.
std::optional<int> KeyOf(std::string_view name) {
  // The position of a letter is its semitone above C: E is at 4, F at 5 and B at 11. The length,
  // 12, is the octave.
  constexpr std::string_view Octave = "C D EF G A B";
  if (name.size() < 2 || name.back() < '0' || name.back() > '9') return std::nullopt;
  const auto semitone = Octave.find(name.front());
  if (semitone == std::string_view::npos) return std::nullopt;

  // Octaves start at -1 in this numbering, hence the + 1: C4 is 12 * 5 + 0 = 60, and F#3 is 12 * 4
  // + 5 + 1 = 54.
  const auto natural = static_cast<int>(Octave.size()) * (name.back() - '0' + 1) + static_cast<int>(semitone);
  const std::string_view accidental = name.substr(1, name.size() - 2);
  if (accidental.empty()) return natural;
  if (accidental == "#") return natural + 1;
  if (accidental == "b") return natural - 1;
  return std::nullopt;
}

void HoldSoundingNotes(Phrase& phrase) {
  for (Phrase::Note& note : phrase.Notes) {
    // Only notes that last right up to this step are extended. In "C5 . -" the rest has already
    // ended C5, so the dash holds nothing.
    if (note.FirstStep + note.Steps == phrase.Steps) ++note.Steps;
  }
}

void StrikeChord(Phrase& phrase, const std::string& chord, const JsonReader& source) {
  std::istringstream names(chord);
  for (std::string name; std::getline(names, name, '+');) {
    const auto key = KeyOf(name);
    if (!key) source.Fail("\"" + name + "\" is not a note");
    phrase.Notes.push_back({.Key = *key, .FirstStep = phrase.Steps});
  }
}

}  // namespace

Phrase ReadPhrase(const JsonReader& text) {
  Phrase phrase;
  std::istringstream steps(text.As<std::string>());
  for (std::string step; steps >> step; ++phrase.Steps) {
    if (step == "-") {
      HoldSoundingNotes(phrase);
    } else if (step != ".") {
      StrikeChord(phrase, step, text);
    }
  }
  if (phrase.Steps == 0) text.Fail("expected at least one note or rest");
  return phrase;
}

}  // namespace lorvane::artwork
