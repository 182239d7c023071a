/*
 * Chooses words for watering cans and plays the cans over the board. ChooseWords limits the words
 * by the player's balance and the level's maximum; ShowWateringCanHints then runs one WaterWord
 * per word, overlapping in time, and blocks navigation until they finish. Each can flies in, has
 * HintVendor reveal the first letter and take the payment, sets bounties on the other letters and
 * flies out. The steps are timed with delays that match the animations, so a changed duration must
 * keep both in agreement.
 */
#include "game/hints/watering_cans.h"

#include <algorithm>

#include "contracts/level/watering_can_process.h"
#include "contracts/navigation/navigation_blocked_stream.h"
#include "data/profile/user_data.h"
#include "engine/animation/timeline.h"
#include "engine/assets/pictures.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "game/board/board_view.h"
#include "game/explanations/watering_can_explanation_popup.h"
#include "game/hints/hint_vendor.h"
#include "game/view/game_view_exposer.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"

namespace lorvane::game {
namespace {

constexpr Seconds DelayBetweenWateringCan{0.6};
constexpr Seconds WateringCanInDuration{1};
// The tilt starts here and fills the remaining 0.3 seconds of the flight in.
constexpr Seconds WateringCanInDurationBeforeAnim{0.7};
constexpr Seconds WateringCanOutDuration{1.2};
// For each letter, on cells of the reference size.
constexpr Seconds WateringCanBetweenDuration{0.8};
constexpr Seconds SowingInterval{0.6};
constexpr float WateringCanReferenceSize = 256;

constexpr float CanSize = 420;
// From the can's centre to its spout, which is what passes over the cells.
constexpr Vec2 CanPivot{0.05f, 0.6f};
constexpr float PouringTilt = 35;
constexpr float CornerDistance = 500;
constexpr float CornerScatter = 160;

// A position exactly in the middle counts as the lower side, -1.
float SideOf(float position, float middle) { return position > middle ? 1 : -1; }

}  // namespace

WateringCans::Words WateringCans::ChooseWords(const data::LevelData& level) const {
  Words words;
  if (!level.CanUseWateringCanHint() || !common_->UserData->WateringCanUnlocked()) return words;
  level.FindWordForWateringCanHint(words, *random_);

  // With a balance of 5 and a maximum of 3, three cans are used. The lower bound of 0 matters
  // because a negative count would turn into a huge size in the next line.
  const int cans =
      std::clamp(common_->Wallet->Balance(contracts::CurrencyType::WateringCan), 0, level.MaxWateringCan());
  // Taking the smaller number means resize can only shorten the list and never adds empty words.
  words.resize(std::min<std::size_t>(words.size(), cans));
  // Sorted after the cut, so this changes the order of the cans and not which words get one.
  if (!level.HasCrossWords()) std::ranges::sort(words, {}, &data::PuzzleData::Word::y);
  return words;
}

// The words and the level are taken by value, because the coroutine goes on after its caller's
// arguments may be gone.
Task<> WateringCans::ShowWateringCanHints(Words words, data::LevelData level, CancellationToken token) {
  process_->StartProcess();
  if (!common_->UserData->WateringCanTutoDone()) {
    // Set before the wait, so the explanation is not shown again if the wait is cut short.
    common_->UserData->SetWateringCanTutoDone(true);
    co_await explanation_->DisplayPopup().FirstAsync(token);
  }

  common_->NavigationBlockedStream->BlockNavigation(true);
  // The list's size before each addition sets the delay, so the cans start at 0, 0.6 and 1.2
  // seconds.
  std::vector<Task<>> cans;
  for (const auto& word : words)
    cans.push_back(WaterWord(word, level, DelayBetweenWateringCan * cans.size(), token));
  co_await WhenAll(std::move(cans));
  common_->NavigationBlockedStream->BlockNavigation(false);
  process_->StopProcess();
}

// A can enters from the corner behind its word's first letter, and leaves by the one beyond its last.
Task<> WateringCans::WaterWord(data::PuzzleData::Word word, data::LevelData level, Seconds delay,
                               CancellationToken token) {
  co_await Delay(delay, token);
  const SceneObject& firstCell = CellViewAt(level, word.Position())->Object();
  const Vec2 first = firstCell.WorldCenter();
  const Vec2 last = CellViewAt(level, word.CellAt(word.Length() - 1))->Object().WorldCenter();
  const Vec2 middle = exposer_->board->Object().WorldCenter();
  // Judged by where the cells are on screen; a one-letter word counts as not across.
  const bool isAcross = last.x - first.x > 0.1f;
  // An across word in the upper half enters from the upper left and leaves at the upper right. A
  // down word in the left half enters from the upper left and leaves at the lower left.
  const Vec2 entry =
      CornerOfBoard(isAcross ? Vec2{-1, SideOf(first.y, middle.y)} : Vec2{SideOf(first.x, middle.x), 1});
  const Vec2 exit =
      CornerOfBoard(isAcross ? Vec2{1, SideOf(last.y, middle.y)} : Vec2{SideOf(last.x, middle.x), -1});
  // Scales the can and its pace together: a cell 128 wide gives 0.5, and a five-letter word then
  // takes 0.8 * 0.5 * 4 = 1.6 seconds to cross.
  const float ratio = firstCell.Size().x / WateringCanReferenceSize;
  // At the board's edge it would hang off the screen.
  const float facing = !word.isHorizontal && (isAcross ? word.y : word.x) == 0 ? -1 : 1;

  const Ref<SceneObject> can = exposer_->wateringCanSpawnRoot->AddChild("watering_can");
  can->Add<Image>(pictures_->Get("items/watering_can"));
  // A facing of -1 mirrors the picture through its x scale, and the tilt below changes sign to
  // match.
  can->SetSize(Vec2{CanSize}).SetPivot(CanPivot).SetScale({facing * ratio, ratio}).SetWorldPosition(entry);
  Animate(can,
          Timeline()
              .MoveInWorldTo(can, first, WateringCanInDuration, Ease::Decelerate)
              .At(WateringCanInDurationBeforeAnim)
              .RotateTo(can, facing * PouringTilt, WateringCanInDuration - WateringCanInDurationBeforeAnim));
  co_await Delay(WateringCanInDuration, token);

  // Called on arrival, so the first letter appears under the spout.
  vendor_->Water(word);
  // Not awaited, so the can glides on while the loop below sets the bounties.
  const Tween pouring = Animate(
      can, Timeline().MoveInWorldTo(can, last, WateringCanBetweenDuration * ratio * (word.Length() - 1)));
  for (int index = 1; index < word.Length(); ++index) {
    co_await Delay(SowingInterval * ratio, token);
    level.SetBounty(word.CellAt(index));
  }

  // Sowing takes 0.6 per letter against 0.8 for the glide, so the can is normally still moving
  // here, and the old move would compete with the way out.
  pouring.Cancel();
  Animate(can, Timeline()
                   .RotateTo(can, 0, 0.3s)
                   .MoveInWorldTo(can, exit, WateringCanOutDuration, Ease::Accelerate)
                   .At(WateringCanOutDuration / 2)
                   .FadeTo(can, 0, WateringCanOutDuration / 2));
  // Covers the move out and the fade, which runs from 0.6 to 1.2 seconds, before the can is
  // destroyed.
  co_await Delay(WateringCanOutDuration, token);
  can->Destroy();
}

// Each part of side picks a direction from the board's centre, and the scatter only pushes
// outwards. On a 1000 by 1200 board, side {-1, 1} with scatter {50, 80} lands 1050 left of the
// centre and 680 above it.
Vec2 WateringCans::CornerOfBoard(Vec2 side) const {
  const SceneObject& board = exposer_->board->Object();
  const Vec2 scatter{random_->Between(0, CornerScatter), random_->Between(0, CornerScatter)};
  return board.WorldCenter() + side * (board.Size() / 2.0f + Vec2{CornerDistance, 0} + scatter);
}

}  // namespace lorvane::game
