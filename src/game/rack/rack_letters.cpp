/*
 * Lays up to ten letter tiles on a circle, and shuffles them. The tiles are created once and
 * reused: Distribute activates as many as there are letters, and the other steps work on that
 * leading part. Positions follow from a single spread value, 1 on the ring and 0 in the middle, so
 * a shuffle animates it inwards, swaps letters while the tiles lie together, and animates it out
 * again.
 */
#include "game/rack/rack_letters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/animation/timeline.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/text/utf8.h"

namespace lorvane::game {
namespace {

// By the number of letters, from one.
constexpr std::array<float, RackLetters::TileCount> SizeRatioByLetterCount{1,     1,    1,     1,     0.95f,
                                                                           0.88f, 0.8f, 0.68f, 0.56f, 0.46f};
constexpr Seconds AppearStagger{0.04};
constexpr Seconds ShuffleHalfTime{0.18};
constexpr int MinSwaps = 3;
constexpr int MaxSwaps = 11;

}  // namespace

void RackLetters::OnAdded() {
  for (int i = 0; i < TileCount; ++i) {
    tiles_.push_back(
        Object().AddChild(fmt::format("tile_{}", i)).SetActive(false).Add<RackLetterComponent>());
  }
}

void RackLetters::Distribute(std::string_view letters) {
  // A shuffle still under way would move the new tiles and swap their letters, so it is dropped
  // first.
  shuffling_ = {};
  spreading_.Cancel();
  const std::vector<std::string> texts = utf8::Letters(letters);
  // Letters beyond the tenth are left out.
  letterCount_ = std::min(texts.size(), tiles_.size());
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    tiles_[i]->Object().SetActive(i < letterCount_);
    if (i >= letterCount_) continue;
    tiles_[i]->SetLetter(texts[i]);
    // The index cannot fall below zero, as this line is reached only with at least one letter.
    // Seven letters read entry 6, a ratio of 0.8.
    tiles_[i]->ApplySizeRatio(SizeRatioByLetterCount[letterCount_ - 1]);
  }
  // A cancelled shuffle may have left the tiles part-way to the middle.
  SetSpread(1);
  PlayLettersHideAnimation();
}

void RackLetters::PlayLettersHideAnimation() {
  for (const auto& tile : Tiles()) tile->Hide();
}

void RackLetters::PlayLettersAppearAnimation() {
  // Each tile starts 0.04 s after the one before, so a tenth would start at 0.36 s.
  for (std::size_t i = 0; i < letterCount_; ++i) tiles_[i]->PlayAppearAnimation(AppearStagger * i);
}

RackTiles RackLetters::TilesFor(std::string_view word) const {
  RackTiles path;
  for (const std::string& letter : utf8::Letters(word)) {
    const auto tiles = Tiles();
    // A tile already in the path is passed over, so a repeated letter takes a second tile. On a
    // rack of A, B, A the word ABA gives tiles 0, 1 and 2.
    const auto tile = std::ranges::find_if(tiles, [&](const Ref<RackLetterComponent>& candidate) {
      return candidate->Letter() == letter && std::ranges::count(path, candidate) == 0;
    });
    if (tile != tiles.end()) path.push_back(*tile);
  }
  return path;
}

Task<> RackLetters::PlayShuffle() {
  co_await SpreadTo(0, Ease::Accelerate);
  SwapLetters();
  co_await SpreadTo(1, Ease::OutBack);
}

Task<> RackLetters::SpreadTo(float spread, Ease ease) {
  spreading_.Cancel();
  // Starts from the present spread, so a shuffle that replaces another goes on from where the
  // tiles are, without a jump.
  spreading_ = Animate(Object(), Timeline().Drive([this](float value) { SetSpread(value); }, spread_, spread,
                                                  ShuffleHalfTime, ease));
  return spreading_.Wait();
}

void RackLetters::SetSpread(float spread) {
  spread_ = spread;
  for (std::size_t i = 0; i < letterCount_; ++i) {
    // Sine for x and cosine for y put tile 0 at the top. Of four tiles at full spread, tile 1 has
    // the direction (1, 0) and so the anchor (1, 0.5); at spread 0 all share (0.5, 0.5).
    const float angle =
        2 * std::numbers::pi_v<float> / static_cast<float>(letterCount_) * static_cast<float>(i);
    tiles_[i]->Object().SetAnchor((spread * Vec2{std::sin(angle), std::cos(angle)} + 1.0f) / 2.0f);
  }
}

void RackLetters::SwapLetters() {
  const int count = static_cast<int>(letterCount_);
  for (int swaps = random_->Range(MinSwaps, MaxSwaps + 1); swaps > 0; --swaps) {
    const int first = random_->Range(0, count / 2);
    // The second index may equal the first, and that swap changes nothing.
    const int second = random_->Range(first, count);
    // Letter returns a reference to the label's own text, so a copy is needed before SetLetter
    // overwrites it.
    const std::string letter = tiles_[first]->Letter();
    tiles_[first]->SetLetter(tiles_[second]->Letter());
    tiles_[second]->SetLetter(letter);
  }
}

}  // namespace lorvane::game
