// The notation that effects and music share: "C5 E5+G5 - ." is a note, a chord held for two steps, a rest.
#pragma once

#include <vector>

#include "engine/core/json_reader.h"

namespace lorvane::artwork {

struct Phrase {
  struct Note {
    // As in MIDI: C4 is 60, and a semitone is 1.
    int Key = 0;
    int FirstStep = 0;
    int Steps = 1;

    bool operator==(const Note&) const = default;
  };

  std::vector<Note> Notes;
  int Steps = 0;
};

Phrase ReadPhrase(const JsonReader& text);

}  // namespace lorvane::artwork
