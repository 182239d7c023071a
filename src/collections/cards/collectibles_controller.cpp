/*
 * Applies the rules of the collection to the saved record. Categories open by the player's level
 * and by the number of completed categories; packs are drawn from bags that are filled again when
 * the set of open categories changes. During a pack, each card that gets unlocked also leaves the
 * bag of cards not owned, which keeps bag and record in step. Completion and waiting rewards are
 * worked out from the record on each call, so changes must be written there before they are
 * counted.
 */
#include "collections/cards/collectibles_controller.h"

#include <algorithm>

#include "collections/cards/collection_streams.h"
#include "collections/cards/popups/event_popup.h"
#include "collections/cards/popups/new_tutorial_popup.h"
#include "collections/cards/record/collectibles_configuration.h"
#include "collections/cards/record/collectibles_migration.h"
#include "collections/cards/record/collectibles_save.h"
#include "contracts/events/actual_event.h"
#include "data/profile/user_data.h"
#include "foundation/remote_config/remote_config_stream.h"

namespace lorvane::collections {
namespace {

// Until the player has completed more than this share of the cards, this share of each pack is assisted.
constexpr float CheatingDrawThreshold = 0.1f;
constexpr float CheatingDrawRatio = 0.5f;
// The three-star cards that a welcome pack is sure to hold.
constexpr int CheatingDrawWelcomePack = 1;

// Totals are worked out from this and not from the items of a category, so they hold only while
// each category has one card of each quality.
constexpr int CardsInCategory = static_cast<int>(RaritiesCount);

// The quality is captured by value, because the returned test outlives this call.
CollectiblesRandomBag::Match OfQuality(ItemQuality quality) {
  return [quality](const CollectibleItem& card) { return card.Quality == quality; };
}

// A category that the configuration hides is not revealed by any number of completed ones.
// Otherwise reaching the number is enough: 2 completed reveal a category that asks for 2.
bool IsRevealedBy(const CollectibleCategory& category, int completedCategories) {
  return category.IsVisible && completedCategories >= category.CategoryCountToReveal;
}

template <class Test>
int CountCategories(const CollectiblesConfiguration& configuration, Test test) {
  return static_cast<int>(std::ranges::count_if(configuration.Categories(), test));
}

}  // namespace

void CollectiblesController::OnInjected() {
  // Only the first configuration counts, so a later one cannot change the price during play. Until
  // it arrives both values are 0, and CanGiveRandomPack refuses an ordinary pack.
  remoteConfig_->Take(1)
      .Subscribe([this](const RemoteConfigPtr& config) {
        randomDrawCost_ = config->GetInt("collectibles_random_draw_cost");
        randomDrawAmount_ = config->GetInt("collectibles_random_draw_amount");
      })
      .AddTo(Disposable);
}

void CollectiblesController::InitializeController() {
  // The migration is tried only while the profile is not marked as converted, and its answer then
  // decides whether opened categories are announced. It has to run before the update, which reads
  // and writes the same record.
  const bool checkReveal = userData_->NewCollectiblesConverted() || migration_->TransitionToNewSave();
  UpdateCategoriesUnlockAndVisibility(checkReveal);
}

int CollectiblesController::DuplicatesAmountForReward() const { return general_->DuplicatesAmountForReward; }

std::vector<CollectibleReward> CollectiblesController::UnlockCollectibles(int count, bool welcomePack) {
  // Decided once, before the first draw, so the whole pack follows it. The half is rounded down: 5
  // cards give 2 assisted ones, and a single card gives none.
  const int assisted =
      NeedsAssistance() ? static_cast<int>(static_cast<float>(count) * CheatingDrawRatio) : 0;
  // An assisted welcome pack of 5 has 2 assisted cards, then 1 of three stars, then 2 ordinary
  // draws.
  const int promised = assisted + (welcomePack ? CheatingDrawWelcomePack : 0);

  std::vector<CollectibleReward> pack;
  int slot = 0;
  // The slot advances even if a draw finds nothing, so the pack gets shorter and no other draw
  // makes up for it.
  for (; slot < assisted; ++slot) AddToPack(pack, DrawAssisted(welcomePack));
  for (; slot < promised; ++slot)
    AddToPack(pack, unlockedBag_->DrawCheating(OfQuality(ItemQuality::ThreeStars)));
  for (; slot < count; ++slot) AddToPack(pack, unlockedBag_->Draw());
  userData_->EndDraw();
  return pack;
}

std::vector<CollectibleReward> CollectiblesController::UnlockNotOwnedCollectibles(int count) {
  std::vector<CollectibleReward> pack;
  // AddToPack takes a card out of this bag as soon as it is unlocked, so the next slot cannot draw
  // it again.
  for (int slot = 0; slot < count; ++slot) AddToPack(pack, notOwnedBag_->Draw());
  userData_->EndDraw();
  return pack;
}

// Closed categories do not stand in the way, so the answer is also true while none is open. The
// search ends at the first incomplete category.
bool CollectiblesController::IsCollectionComplete() {
  return std::ranges::all_of(configuration_->Categories(), [this](const CollectibleCategory& category) {
    if (!save_->Get(category.CategoryId).IsOpen()) return true;
    // Has to come first, since the check below looks for the mark of completion and not for a
    // sufficient number of copies.
    CompleteFullCards(category);
    return CheckCategoryCompleted(category);
  });
}

CollectiblesController::Progress CollectiblesController::GetCompletedCollectibles() const {
  Progress progress;
  for (const CollectibleCategory& category : configuration_->Categories()) {
    const CollectiblesSave::SaveItem saved = save_->Get(category.CategoryId);
    if (!saved.IsOpen()) continue;
    progress.Completed += static_cast<int>(std::ranges::count(saved.ItemsCount, CompleteCount));
    progress.Total += CardsInCategory;
  }
  return progress;
}

int CollectiblesController::GetItemsCount(bool total) const {
  return CardsInCategory * CountCategories(*configuration_, [&](const CollectibleCategory& category) {
           return total || save_->Get(category.CategoryId).IsOpen();
         });
}

// Counts over all categories, open or not.
int CollectiblesController::CheckCompletedCategories() const {
  return CountCategories(*configuration_,
                         [this](const auto& category) { return CheckCategoryCompleted(category); });
}

bool CollectiblesController::CheckCategoryCompleted(const CollectibleCategory& category) const {
  return AreAllComplete(save_->Get(category.CategoryId).ItemsCount);
}

int CollectiblesController::CheckUnrewardedCategories() const {
  return CountCategories(*configuration_, [this](const CollectibleCategory& category) {
    return CheckCategoryCompleted(category) && !save_->Get(category.CategoryId).IsRewarded;
  });
}

// The answer lets a caller pay the reward just once: a second call for the same category writes
// nothing and returns false.
bool CollectiblesController::WriteCategoryRewarded(std::string_view categoryId, int categoryIndex) {
  if (save_->Get(categoryId).IsRewarded) return false;
  save_->SetCategoryRewarded(categoryId, categoryIndex, true);
  return true;
}

void CollectiblesController::ReportUnrewardedCategories() {
  const int waiting = CheckUnrewardedCategories();
  // Stored before it is published, so a listener that reads the profile finds the new number.
  userData_->SetCollectibleUnclaimedRewardCount(waiting);
  rewardsToClaim_->OnNext(waiting);
}

void CollectiblesController::UpdateCategoriesUnlockAndVisibility(bool checkReveal) {
  // Counted once before the loop, so all categories are judged by the same number.
  const int completed = CheckCompletedCategories();
  // The better of the two paths counts: main level 40 and expert level 12 open a category that
  // asks for level 40.
  const std::int64_t level =
      std::max(userData_->HighestUnlockedMainLevel.Value(), userData_->HighestUnlockedExpertLevel.Value());
  bool opened = false;
  for (const CollectibleCategory& category : configuration_->Categories()) {
    // The operator |= does not cut the evaluation short, so Open still runs for the categories
    // after the first one that opened.
    opened |= Open(category, level >= category.UnlockLevel, IsRevealedBy(category, completed));
    CompleteFullCards(category);
  }
  if (opened && checkReveal) userData_->SetIsCollectionCategoriesRevealedOrUnlockedPopupRequired(true);
  // Last, because the loop may have changed the record, and needed even if nothing opened, since
  // this is also the first filling at the start.
  FillBags();
}

// The lighter update after a draw: it reveals but does not unlock by level, and leaves the bags
// alone unless a category has opened.
void CollectiblesController::UpdateCategoriesVisibility() {
  const int completed = CheckCompletedCategories();
  bool opened = false;
  for (const CollectibleCategory& category : configuration_->Categories()) {
    opened |= Open(category, /*unlock=*/false, IsRevealedBy(category, completed));
  }
  if (!opened) return;
  userData_->SetIsCollectionCategoriesRevealedOrUnlockedPopupRequired(true);
  FillBags();
}

void CollectiblesController::GiveAllCollectibles() {
  for (const CollectibleCategory& category : configuration_->Categories()) {
    // This is a copy, so it has to be handed back to the save below. The reward flag is kept, so a
    // reward already taken does not wait again.
    CollectiblesSave::SaveItem saved = save_->FindOrCreate(category.CategoryId, category.CategoryIndex);
    saved.ItemsCount.fill(CompleteCount);
    saved.IsUnlocked = saved.IsVisible = true;
    save_->CreateCategoryItem(saved, /*write=*/true);
  }
  UpdateCategoriesUnlockAndVisibility(/*checkReveal=*/true);
  ReportUnrewardedCategories();
}

std::optional<Observable<Unit>> CollectiblesController::CheckNewCollectionTuto() {
  if (userData_->NewCollectionExplained() || !userData_->CollectiblesUnlocked.Value()) return std::nullopt;
  return newTutorialPopup_->DisplayPopup(migration_->CoinCompensation());
}

std::optional<Observable<bool>> CollectiblesController::CheckCollectionEvent() {
  const std::optional<contracts::EventData> event = events_->ActualEvent().Value();
  const bool due = event && event->Type == contracts::WordGameEventType::Collection &&
                   userData_->CollectiblesUnlocked.Value() &&
                   userData_->LastSeenCollectionEvent() != event->Id;
  if (!due) return std::nullopt;
  // The id is copied into the callback, since the local event is gone by the time the popup
  // answers.
  return eventPopup_->DisplayPopup().Do(
      [this, id = event->Id] { userData_->SetLastSeenCollectionEvent(id); });
}

// Flags are only raised here, not lowered: a category once unlocked stays so even if the
// configuration later asks for a higher level.
bool CollectiblesController::Open(const CollectibleCategory& category, bool unlock, bool reveal) {
  const CollectiblesSave::SaveItem before = save_->FindOrCreate(category.CategoryId, category.CategoryIndex);
  if (unlock && !before.IsUnlocked)
    save_->SetCategoryUnlocked(category.CategoryId, category.CategoryIndex, true);
  if (reveal && !before.IsVisible)
    save_->SetCategoryVisible(category.CategoryId, category.CategoryIndex, true);
  // `before` still holds the old state, so the answer is true only for the call that opened the
  // category.
  return !before.IsOpen() && save_->Get(category.CategoryId).IsOpen();
}

// A record may hold enough copies without saying so, if a card once needed more.
void CollectiblesController::CompleteFullCards(const CollectibleCategory& category) {
  for (const CollectibleItem& card : category.Items) {
    if (save_->GetCollectibleCount(card) < CountToUnlock(card.Quality)) continue;
    // Replaces the number of copies with the mark that the completion checks compare against.
    save_->SetCollectibleCount(category.CategoryId, category.CategoryIndex, card.Quality, CompleteCount);
  }
}

void CollectiblesController::FillBags() {
  allBag_->Fill();
  unlockedBag_->Fill();
  notOwnedBag_->Fill();
}

bool CollectiblesController::NeedsAssistance() const {
  const auto [completed, total] = GetCompletedCollectibles();
  // The first test prevents a division by zero while no category is open. With 30 open cards, 3
  // completed still get help, as the limit itself is included, and 4 do not.
  return total > 0 && static_cast<float>(completed) / static_cast<float>(total) <= CheatingDrawThreshold;
}

// Helps a beginner to a first complete card: common cards, and above all those already begun.
std::optional<CollectibleReward> CollectiblesController::DrawAssisted(bool welcomePack) {
  const auto oneStar = OfQuality(ItemQuality::OneStar);
  if (welcomePack) return unlockedBag_->DrawCheating(oneStar);
  // Covers one-star and two-star cards with a count above 0; three-star cards are left to the
  // other draws.
  const auto begun = [this](const CollectibleItem& card) {
    return card.Quality <= ItemQuality::TwoStars && save_->GetCollectibleCount(card) > 0;
  };
  return unlockedBag_->DrawCheating(begun, oneStar);
}

void CollectiblesController::AddToPack(std::vector<CollectibleReward>& pack,
                                       std::optional<CollectibleReward> card) {
  if (!card) return;
  // Done at once and not at the end of the pack, and before the card is moved away below.
  if (card->IsUnlocked()) notOwnedBag_->Remove(card->Collectible);
  pack.push_back(*std::move(card));
}

}  // namespace lorvane::collections
