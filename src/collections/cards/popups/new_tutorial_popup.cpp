/*
 * Leads the player through three pages with a button each, and pays a coin compensation at the
 * end. ConfigureExposer opens page 0 and writes the sum on the last page. LivingLoop then waits
 * for the buttons in turn, scrolls after each but the last, pays, marks the collection as
 * explained and closes. The sum comes from the caller of DisplayPopup, and the label and the
 * payment read the same stored value.
 */
#include "collections/cards/popups/new_tutorial_popup.h"

#include "data/profile/user_data.h"
#include "engine/scene/canvas_group.h"
#include "foundation/utilities/formatting.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/kit/kit.h"
#include "presentation/swipe/discrete_scroll_area.h"

namespace lorvane::collections {
namespace {

using namespace presentation;
using navigation::PopupFlowToken;
using Exposer = CollectionNewTutorialPopupFlowExposer;

// The builder fills pages 0 to 2 by index and makes one button for each, so a change here needs a
// change there.
constexpr int PageCount = 3;
constexpr Vec2 PageSize{760, 760};
constexpr float PictureSide = 280;

void Describe(const Box& page, std::string_view picture, const Wording& text) {
  page.Padding(look::Step).Picture(picture, PictureSide);
  page.Paragraph(text).Grow();
}

Exposer BuildNewTutorialPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Collection/New/Title"));
  const PagerPiece pager = popup.Body().Pager(PageCount, PageSize);
  // The dots only show the way.
  for (const Ref<Button>& dot : pager->IndexButtons)
    dot->Object().GetOrAdd<CanvasGroup>().SetBlocksRaycasts(false);

  const std::vector<Box>& pages = pager.Pages();
  Describe(pages[0], "home/collection", Text("Collection/New/Kept"));
  Describe(pages[1], "collection/card_pack", Text("Collection/New/Packs"));
  Describe(pages[2], "coins/pile", Text("Collection/New/Compensation"));
  // Added after the text of the last page and before its button. ConfigureExposer sets what it
  // says.
  const auto coins = pages[2].Amount("coins");
  return {{popup},
          pager,
          {pages[0].Button("step1", Tone::Confirm, Text("Common/Continue")),
           pages[1].Button("step2", Tone::Confirm, Text("Common/Continue")),
           pages[2].Button("step3", Tone::Confirm, Text("Common/Collect"))},
          coins};
}

}  // namespace

void CollectionNewTutorialPopupFlowEntity::ConfigureExposer(PopupFlowToken token, Exposer& exposer) {
  exposer.ScrollArea->Init(0);
  exposer.coinsAmountText->SetText("+" + FormatCurrency(compensation_.GetConfigureData(token)));
}

Task<> CollectionNewTutorialPopupFlowEntity::LivingLoop(Ref<Exposer> exposer, PopupFlowToken token,
                                                        CancellationToken) {
  const Ref<Button> lastButton = exposer->stepButtons.back();
  for (const Ref<Button>& button : exposer->stepButtons) {
    // Only the current page's button is awaited, so the pages go by in order. Three buttons give
    // two scrolls, from page 0 to page 2.
    co_await WaitForButton(token, {button});
    if (button != lastButton) exposer->ScrollArea->ScrollItem(+1);
  }
  // A compensation of 0 adds no transaction, but the steps below still run.
  if (const int coins = compensation_.GetLivingLoopData(token); coins >= 1) {
    common_->Wallet->AddTransaction(contracts::CurrencyType::Coins,
                                    contracts::UpdateReason::CollectibleCoinCompensation, coins, 0,
                                    common_->CoinFlight(hud::Flight::DailyBonus, coins, lastButton));
  }
  // Comes after the last button, so a tutorial that is broken off midway does not count as
  // explained.
  common_->UserData->SetNewCollectionExplained(true);
  co_await Close(token);
}

void CollectionNewTutorialPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<CollectionNewTutorialPopupFlowEntity>(container, BuildNewTutorialPopup);
}

}  // namespace lorvane::collections
