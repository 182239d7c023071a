// Words placed on a grid, before they are packed for the game.
#pragma once

#include <vector>

#include "content/text/spelling.h"

namespace lorvane::content {

struct PlacedWord {
  Word Text;
  int X = 0;
  int Y = 0;
  bool IsHorizontal = true;
  bool IsBounty = false;
};

// Tight from (0, 0).
struct Layout {
  std::vector<PlacedWord> Words;
  int Width = 0;
  int Height = 0;

  // Adds the word and grows the box around it.
  void Add(PlacedWord word);
};

// Words that share no cell, which the game shows as columns: one to a row, by length and then by text.
Layout LayOutColumns(std::vector<Word> words);

// Stores a crossword's bounty word clear of the grid; the game moves it to the side that fits the screen.
void AddBountyBelow(Layout& crossword, Word word);

}  // namespace lorvane::content
