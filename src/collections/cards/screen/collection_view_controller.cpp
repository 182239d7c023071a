/*
 * Runs the collection screen once its objects exist. InitializeController fills the category list
 * and subscribes to the wallet, the event schedule, the refresh stream and the buttons; from then
 * on the screen changes only when one of these speaks. The Event currency drives the pack gauge
 * and EventAlt the duplicates gauge. Most subscriptions are tied to Disposable, while row clicks
 * also stop with the token of the row's filling.
 */
#include "collections/cards/screen/collection_view_controller.h"

#include <algorithm>

#include "collections/cards/card_packs.h"
#include "collections/cards/collection_streams.h"
#include "collections/cards/popups/coin_popups.h"
#include "collections/cards/popups/information_popups.h"
#include "collections/cards/popups/item_popup.h"
#include "collections/cards/record/collectibles_configuration.h"
#include "collections/cards/screen/collection_view_exposer.h"
#include "contracts/currency/currency_update_stream.h"
#include "data/profile/user_data.h"
#include "engine/ui/button.h"
#include "foundation/utilities/formatting.h"
#include "hud/common_injectables.h"
#include "hud/events/word_game_event_manager.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "presentation/graphics/filled_sliced_image.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::collections {
namespace {

using contracts::CurrencyType;
using contracts::CurrencyUpdate;
using contracts::WordGameEventType;

// A cost of zero gives an empty gauge instead of a division by zero. The share is not capped: a
// stock of 15 against a cost of 10 gives 1.5.
float ShareOf(int stock, int cost) {
  return cost > 0 ? static_cast<float>(stock) / static_cast<float>(cost) : 0;
}

// The revealed categories, those that are unlocked first.
std::vector<const CollectibleCategory*> ListedCategories(const CollectiblesConfiguration& configuration,
                                                         const CollectiblesSave& save) {
  std::vector<const CollectibleCategory*> listed;
  for (const CollectibleCategory& category : configuration.Categories()) {
    // Keeps the address of the configuration's own element, so the list must not outlive the
    // configuration.
    if (save.Get(category.CategoryId).IsVisible) listed.push_back(&category);
  }
  std::ranges::stable_sort(listed, {}, [&](const CollectibleCategory* category) {
    // False sorts before true, hence the negation: an unlocked category with index 5 gives (false,
    // 5) and comes before a locked one with index 2, which gives (true, 2).
    return std::pair(!save.Get(category->CategoryId).IsUnlocked, category->CategoryIndex);
  });
  return listed;
}

}  // namespace

void CollectionViewController::InitializeController() {
  exposer_->ViewOutPlayableData.EvaluateLastFrame();
  FillList();
  FollowDuplicates();
  exposer_->DuplicatesButton->OnClickAsObservable().Subscribe([this] { UseDuplicates(); }).AddTo(Disposable);
  FollowPackGauge();
  FollowSchedule();
  refreshList_->Subscribe([this](bool hasDuplicate) { RefreshList(hasDuplicate); }).AddTo(Disposable);
}

void CollectionViewController::FillList() {
  // Set before the list receives its models, so that the callback is in place when the first row
  // needs filling.
  exposer_->listAdapter->FillRow = [this](CollectibleCategoryExposer& row,
                                          const CollectibleCategory* category,
                                          CancellationToken token) { FillRow(row, *category, token); };
  exposer_->listAdapter->RepopulateList(ListedCategories(*configuration_, *save_));
}

// The popups are given the category and never the row, which may show another by the time they close.
void CollectionViewController::FillRow(CollectibleCategoryExposer& row, const CollectibleCategory& category,
                                       CancellationToken token) {
  row.Configure(category, save_->Get(category.CategoryId));
  const auto onClick = [&](const Ref<Button>& button, Action open) {
    // Each filling subscribes to the same buttons again. The token has to end the earlier
    // subscriptions, or one tap on a reused row would also open the popup of the category it
    // showed before.
    button->OnClickAsObservable()
        .TakeUntil(token)
        .Do([this] { common_->SfxController->PlayClick(); })
        .Subscribe(std::move(open))
        .AddTo(Disposable);
  };
  // The lambda outlives this call and holds category by reference. That works because FillList
  // passes the configuration's element and not a local copy.
  onClick(row.rewardButton,
          [this, &category] { rewardPopup_->DisplayPopup(category, general_->CategoryRewardAmount); });
  for (const ItemQuality quality : Qualities) {
    onClick(row.selectButtons[SlotOf(quality)],
            [this, &category, quality] { zoomPopup_->DisplayPopup(category, quality); });
  }
}

void CollectionViewController::RefreshList(bool hasDuplicate) const {
  // Redraws the categories already listed. The filter and the order of ListedCategories are not
  // worked out again here.
  exposer_->listAdapter->UpdateAllItems();
  // False leaves the button as it is; it does not hide it.
  if (hasDuplicate) exposer_->DuplicatesButton->Object().SetActive(true);
}

void CollectionViewController::FollowDuplicates() {
  // Nothing, until the player has met a duplicate.
  using Stock = std::optional<int>;
  // The currency stream reports changes, so the opening balance is read separately, one frame
  // later. A stock of 0 gives no value before the tutorial was viewed, and Stock(0) after it,
  // which keeps the button on screen with an empty gauge.
  const Observable<Stock> atFirst = TimerFrame(1).Select([this] {
    const int stock = common_->Wallet->Balance(CurrencyType::EventAlt);
    return stock > 0 || common_->UserData->CollectibleDuplicatesTutorialViewed() ? Stock(stock)
                                                                                 : std::nullopt;
  });
  // CombineLatest waits for both a stock and an event, then repeats the last stock when the event
  // changes. The event value itself is dropped, since the filter below asks for the current type.
  common_->CurrencyUpdateStream
      ->Where([](const CurrencyUpdate& update) { return update.Type == CurrencyType::EventAlt; })
      .Select([](const CurrencyUpdate& update) { return Stock(update.AccountBalance); })
      .Merge(atFirst)
      .CombineLatest(events_->ActualEvent(), [](const Stock& stock, const auto&) { return stock; })
      .Where([this] { return events_->ActualEventType() == WordGameEventType::Collection; })
      .Subscribe([this](const Stock& stock) {
        // No value hides the button, while a value of 0 still shows it.
        exposer_->DuplicatesButton->Object().SetActive(stock.has_value());
        ShowDuplicates(stock.value_or(0));
      })
      .AddTo(Disposable);
}

void CollectionViewController::ShowDuplicates(int stock) const {
  const int packs = PacksFor(stock, general_->DuplicatesAmountForReward);
  exposer_->DuplicatesFillImage->SetFillAmount(ShareOf(stock, general_->DuplicatesAmountForReward));
  exposer_->DuplicatesCompletionsCount->SetText(std::to_string(packs));
  exposer_->DuplicatesCompletionsNotification->SetActive(packs > 0);
  exposer_->DuplicatesFullFx->SetActive(packs > 0);
  exposer_->DuplicatesFullIcon->SetActive(packs > 0);
  exposer_->DuplicatesNotFullIcon->SetActive(packs == 0);
}

void CollectionViewController::UseDuplicates() {
  // Until the tutorial was viewed a tap does nothing, not even click.
  if (!common_->UserData->CollectibleDuplicatesTutorialViewed()) return;
  common_->SfxController->PlayClick();
  // With too few duplicates for a pack, the tap explains them instead of spending them.
  if (!packs_->CanGiveDuplicatePack()) {
    duplicatesPopup_->Display();
    return;
  }
  duplicatesPack_ = packs_->GiveDuplicatePack().Subscribe([this] {
    // Asked only after the pack has been given, because its cards may have changed the answer.
    if (common_->UserData->IsCollectionCategoriesRevealedOrUnlockedPopupRequired()) revealedPopup_->Display();
  });
}

void CollectionViewController::FollowPackGauge() {
  // Both sources serve only as signals. ShowPackGauge reads the current values itself, so changes
  // that come close together can be merged into one redraw by the throttle.
  common_->Wallet->GetCurrencyCurrentValue(CurrencyType::Event)
      .AsUnit()
      .Merge(events_->ActualEvent().AsUnit())
      .ThrottleFrame(1)
      .Subscribe([this] { ShowPackGauge(); })
      .AddTo(Disposable);
}

void CollectionViewController::ShowPackGauge() const {
  const int stock = common_->Wallet->Balance(CurrencyType::Event);
  // Read anew on each redraw, as the cost belongs to the next pack and may differ from the last
  // one's.
  const int cost = packs_->NextRandomPack().Cost;
  exposer_->CurrencyStock->SetText(FormatCurrency(stock));
  // The slash continues the stock label beside it: a cost of 50 reads "/50".
  exposer_->CurrencyDrawCost->SetText(fmt::format("/{}", cost));
  exposer_->CurrencyFillImage->SetFillAmount(ShareOf(stock, cost));
}

void CollectionViewController::FollowSchedule() {
  events_->ScheduleData()
      .Subscribe([this](const hud::EventScheduleData& schedule) {
        // Actual may be empty, so it is tested before its type is read.
        const bool running = schedule.Actual && schedule.Actual->Type == WordGameEventType::Collection;
        // A running event wins over an upcoming one, which leaves exactly one of the three
        // containers active.
        const bool coming = !running && schedule.Upcoming.contains(WordGameEventType::Collection);
        exposer_->baseContainer->SetActive(!running && !coming);
        exposer_->collectionEventContainer->SetActive(running);
        exposer_->collectionUpcomingEventContainer->SetActive(coming);
      })
      .AddTo(Disposable);
}

}  // namespace lorvane::collections
