/*
 * Builds a crossword by repeated random tries and keeps the cheapest. Each try is a Loom that
 * starts from the first candidate and lets Fill add words in a shuffled order, each at the
 * cheapest crossing it can find. SpotsCrossing proposes positions, CrossingsAt rejects the illegal
 * ones, and Put commits the choice. Put checks nothing itself, so a position must have passed both
 * before it gets there.
 */
#include "content/puzzles/crossword.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

namespace lorvane::content {
namespace {

constexpr int Tries = 32;

// What a crossword is judged by, in points of cost.
constexpr int CellShrinkCost = 6;
constexpr int AreaCost = 1;
constexpr int CrossingGain = 14;
// Multiplied by a word's place among the candidates: using number 7 instead of number 3 costs 24
// points more.
constexpr int PassedOverWordCost = 6;
// Noise on each placement, which makes the tries differ.
constexpr std::size_t PlacementNoise = 24;

// The edges are inclusive, so a box with equal edges is one cell and not empty.
struct Box {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left + 1; }
  int Height() const { return Bottom - Top + 1; }
  bool Fits() const { return Width() <= MaxGridWidth && Height() <= MaxGridHeight; }

  // Cells shrink with whichever side fills the board first.
  int Cost() const {
    // Multiplying each side by the other's limit puts both on one scale without fractions. A box 5
    // wide and 4 high costs 6 * 40 + 20 = 260, and one 6 wide costs 6 * 48 + 24 = 312. That step
    // of 52 outweighs three crossings at 14 each.
    return CellShrinkCost * std::max(Width() * MaxGridHeight, Height() * MaxGridWidth) +
           AreaCost * Width() * Height();
  }
};

struct Spot {
  int X = 0;
  int Y = 0;
  bool IsHorizontal = true;

  // `along` cells in the word's direction and `aside` cells across it.
  Spot Moved(int along, int aside = 0) const {
    // From (5, 5) in a vertical word, 2 along and -1 aside leads to (4, 7).
    return IsHorizontal ? Spot{X + along, Y + aside, true} : Spot{X + aside, Y + along, false};
  }
};

// One try: a grid that grows from its centre, a word at a time.
class Loom {
 public:
  Loom(std::span<const Word> candidates, int minOwnCells, bool startsHorizontal)
      : candidates_(candidates), minOwnCells_(minOwnCells) {
    // The first word goes in unchecked, so the caller makes sure that there is one and that it is
    // no longer than MaxGridWidth.
    Put(0, {Centre, Centre, startsHorizontal});
  }

  std::size_t WordCount() const { return threads_.size(); }
  bool Fits() const { return box_.Fits(); }

  bool TryWeave(std::size_t candidate, Random& random) {
    const Word& word = candidates_[candidate];
    std::optional<Spot> best;
    int bestCost = 0;
    for (const Spot& spot : SpotsCrossing(word)) {
      const auto crossings = CrossingsAt(word, spot);
      if (!crossings) continue;
      // Noise is drawn for legal spots only, so a change to the legality rules also shifts the
      // later draws and thus the puzzles that come from a seed.
      const int cost = BoxWith(word, spot).Cost() - CrossingGain * *crossings +
                       static_cast<int>(random.Index(PlacementNoise));
      if (!best || cost < bestCost) {
        best = spot;
        bestCost = cost;
      }
    }
    if (best) Put(candidate, *best);
    return best.has_value();
  }

  int Cost() const {
    int cost = box_.Cost() - CrossingGain * crossings_;
    for (const auto& thread : threads_) cost += PassedOverWordCost * static_cast<int>(thread.Candidate);
    return cost;
  }

  Layout ToLayout() const {
    // Sorts a copy, because cells refer to threads by their index in the original order.
    auto threads = threads_;
    std::ranges::sort(threads, {}, &Thread::Candidate);
    Layout layout;
    for (const auto& [candidate, start, ownCells] : threads) {
      layout.Add({candidates_[candidate], start.X - box_.Left, start.Y - box_.Top, start.IsHorizontal});
    }
    return layout;
  }

 private:
  // Room for the grid to grow fully in any direction, and a border to look at.
  static constexpr int Centre = MaxGridWidth + 1;
  // The box contains the centre cell, 11, and is at most 10 wide, so letters lie between 2 and 20
  // and a look at their neighbours reaches 1 to 21. IndexOf relies on this and checks no bounds.
  static constexpr int Side = 2 * Centre + 1;

  struct Cell {
    char32_t Letter = 0;
    // Index of the thread that first filled the cell. It means something only where Letter is not
    // 0.
    std::uint8_t FirstThread = 0;
    bool IsCrossing = false;
  };

  struct Thread {
    std::size_t Candidate;
    Spot Start;
    // Cells not shared with another word. The count falls with each crossing and must not drop
    // below minOwnCells_.
    int OwnCells;
  };

  static int LengthOf(const Word& word) { return static_cast<int>(word.size()); }
  static std::size_t IndexOf(Spot spot) { return static_cast<std::size_t>(spot.Y * Side + spot.X); }
  bool IsEmpty(Spot spot) const { return cells_[IndexOf(spot)].Letter == 0; }

  Box BoxWith(const Word& word, Spot start) const {
    const Spot end = start.Moved(LengthOf(word) - 1);
    return {std::min(box_.Left, start.X), std::min(box_.Top, start.Y), std::max(box_.Right, end.X),
            std::max(box_.Bottom, end.Y)};
  }

  std::vector<Spot> SpotsCrossing(const Word& word) const {
    std::vector<Spot> spots;
    for (const auto& thread : threads_) {
      const Word& crossed = candidates_[thread.Candidate];
      for (std::size_t i = 0; i < crossed.size(); ++i) {
        for (auto j = word.find(crossed[i]); j != Word::npos; j = word.find(crossed[i], j + 1)) {
          // What lies aside of the crossed word lies along the new one. With COTE across from (11,
          // 11), TON can share the O with i = 1 and j = 1: it starts at (12, 10) and runs down
          // through (12, 11).
          Spot spot = thread.Start.Moved(static_cast<int>(i), -static_cast<int>(j));
          spot.IsHorizontal = !spot.IsHorizontal;
          // Besides limiting the size, this keeps the spot inside the array before CrossingsAt
          // reads it.
          if (BoxWith(word, spot).Fits()) spots.push_back(spot);
        }
      }
    }
    return spots;
  }

  // Nothing if the word would clash with, touch or use up another.
  std::optional<int> CrossingsAt(const Word& word, Spot start) const {
    // A letter just before or after the word would make it part of a longer one.
    if (!IsEmpty(start.Moved(-1)) || !IsEmpty(start.Moved(LengthOf(word)))) return std::nullopt;
    int crossings = 0;
    for (int i = 0; i < LengthOf(word); ++i) {
      const Cell& cell = cells_[IndexOf(start.Moved(i))];
      if (cell.Letter == 0) {
        // A letter beside a newly filled cell would form a word that nobody placed.
        if (!IsEmpty(start.Moved(i, -1)) || !IsEmpty(start.Moved(i, 1))) return std::nullopt;
        continue;
      }
      const Thread& crossed = threads_[cell.FirstThread];
      // The crossed word must have a cell to spare: with 2 own cells and a minimum of 2 it is
      // refused. One to spare is enough, since two perpendicular words meet only once.
      if (cell.Letter != word[static_cast<std::size_t>(i)] || cell.IsCrossing ||
          crossed.Start.IsHorizontal == start.IsHorizontal || crossed.OwnCells <= minOwnCells_) {
        return std::nullopt;
      }
      ++crossings;
    }
    if (LengthOf(word) - crossings < minOwnCells_) return std::nullopt;
    return crossings;
  }

  void Put(std::size_t candidate, Spot start) {
    const Word& word = candidates_[candidate];
    Thread thread{candidate, start, LengthOf(word)};
    for (std::size_t i = 0; i < word.size(); ++i) {
      Cell& cell = cells_[IndexOf(start.Moved(static_cast<int>(i)))];
      if (cell.Letter == 0) {
        // The index this thread will have, because it is appended only at the end.
        cell = {word[i], static_cast<std::uint8_t>(threads_.size())};
        continue;
      }
      cell.IsCrossing = true;
      --threads_[cell.FirstThread].OwnCells;
      --thread.OwnCells;
      ++crossings_;
    }
    box_ = BoxWith(word, start);
    threads_.push_back(thread);
  }

  std::span<const Word> candidates_;
  int minOwnCells_;
  std::array<Cell, std::size_t{Side} * Side> cells_{};
  std::vector<Thread> threads_;
  Box box_{Centre, Centre, Centre, Centre};
  int crossings_ = 0;
};

// The candidates after the first: the wanted ones shuffled, long words tending to come early as they offer
// the most crossings, then the reserves.
std::vector<std::size_t> WeavingOrder(std::span<const Word> candidates, std::size_t wanted, Random& random) {
  constexpr std::size_t LengthNoise = 4;
  std::vector<std::size_t> order(candidates.size() - 1);
  std::iota(order.begin(), order.end(), 1);
  std::vector<std::size_t> priority(candidates.size());
  // Reserves keep priority 0, and the stable sort leaves them behind the wanted words in their
  // given order. The loop needs `wanted` to be no more than the number of candidates.
  for (std::size_t i = 1; i < wanted; ++i) priority[i] = candidates[i].size() + random.Index(LengthNoise);
  std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return priority[i]; });
  return order;
}

// A word that finds no place may find one once another is in, so each success starts over.
bool Fill(Loom& loom, std::vector<std::size_t> waiting, std::size_t wordCount, Random& random) {
  for (auto next = waiting.begin(); loom.WordCount() < wordCount;) {
    // Every word still waiting has been refused by the same grid, so this try is over.
    if (next == waiting.end()) return false;
    if (loom.TryWeave(*next, random)) {
      waiting.erase(next);
      next = waiting.begin();
    } else {
      ++next;
    }
  }
  // Needed for a first word set vertically: at 9 or 10 letters it is too tall, and with no second
  // word to place nothing else would notice.
  return loom.Fits();
}

}  // namespace

std::optional<Layout> WeaveCrossword(std::span<const Word> candidates, const CrosswordRules& rules,
                                     Random& random) {
  if (candidates.empty() || candidates.size() < rules.WordCount) return std::nullopt;
  if (std::ssize(candidates.front()) > MaxGridWidth) return std::nullopt;

  std::optional<Loom> best;
  for (int i = 0; i < Tries; ++i) {
    // Alternates the first word's direction, as the board is not square.
    Loom loom(candidates, rules.MinOwnCells, i % 2 == 0);
    if (!Fill(loom, WeavingOrder(candidates, rules.WordCount, random), rules.WordCount, random)) continue;
    // Ties keep the earlier try. If every try fails, the result is empty.
    if (!best || loom.Cost() < best->Cost()) best = std::move(loom);
  }
  return best ? std::optional(best->ToLayout()) : std::nullopt;
}

}  // namespace lorvane::content
