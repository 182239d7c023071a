/*
 * Finds a puzzle by loading the whole group around it and then picking by position. The last group
 * stays in memory, so neighbouring puzzles of the same language and kind need no further load. The
 * catalogue is kept too, until a language comes that it doesn't cover.
 */
#include "game/level/puzzle_library.h"

#include <utility>

#include "data/package/asset_loading.h"
#include "data/package/package_layout.h"
#include "engine/core/log.h"
#include "engine/core/packaged.h"

namespace lorvane::game {

using data::PuzzleGroup;

PuzzleLibrary::PuzzleLibrary(std::shared_ptr<const data::ContentCatalog> catalog)
    : catalog_(std::move(catalog)) {}

Task<std::optional<data::PuzzleData>> PuzzleLibrary::Find(PuzzleAddress address, CancellationToken token) {
  if (!HoldsGroupOf(address)) co_await LoadGroupOf(address, token);
  // If a group held 50 puzzles, index 120 would be at position 20. A negative index gives a
  // remainder of zero or less, hence the lower bound below.
  const int indexInGroup = address.Index % PuzzleGroup::Capacity;
  if (!group_ || indexInGroup < 0 || indexInGroup >= std::ssize(group_->Datas)) co_return std::nullopt;
  co_return group_->Datas[indexInGroup];
}

// The language is read from the group's first puzzle, so an empty group never matches and is
// loaded again.
bool PuzzleLibrary::HoldsGroupOf(PuzzleAddress address) const {
  return group_ && group_->IsDaily == address.IsDaily &&
         group_->StartIndex == PuzzleGroup::StartIndexFor(address.Index) && !group_->Datas.empty() &&
         group_->Datas.front().language == address.Language;
}

Task<> PuzzleLibrary::LoadGroupOf(PuzzleAddress address, CancellationToken token) {
  // Cleared before the first wait, so a load that is cancelled or fails can't leave the old group
  // to be taken for the new one.
  group_.reset();
  if (!catalog_ || !catalog_->Covers(address.Language)) {
    if (!catalog_) log::Error("Load Catalog needed");
    catalog_ = co_await data::LoadCatalogAsync(PackagedFolder(), address.Language, token);
  }
  const std::string key = data::PuzzleGroupKey(address.Language, address.IsDaily, address.Index);
  group_ = co_await data::AddressableDataLoadHelper::LoadAsync<PuzzleGroup>(catalog_, key, token);
}

}  // namespace lorvane::game
