/*
 * Shows the cards of one category as pages of a pager, opened at the chosen card. The builder lays
 * out an empty card for each quality, ConfigureExposer fills them from the category and the save,
 * and LivingLoop turns swipes and dots into scrolling until a tap outside the card closes the
 * popup. Slot, page and quality share one number, which is why the selected quality can serve as
 * the first page.
 */
#include "collections/cards/popups/item_popup.h"

#include "collections/cards/record/collectibles_save.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/text/localized_label.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/swipe/discrete_scroll_area.h"
#include "presentation/swipe/swipe_utils.h"

namespace lorvane::collections {
namespace {

using namespace presentation;
using navigation::PopupFlowToken;
using Exposer = CollectionItemPopupFlowExposer;

constexpr Vec2 PageSize{720, 900};
constexpr float CardWidth = 580;
// A swipe may begin this far beside the card.
constexpr float SwipeTolerance = 160;

// Sibling index 0 puts the area behind its siblings, so it gets only the touches that they let
// through.
SceneObject& AddTouchArea(const Box& parent, std::string name, Insets margins) {
  SceneObject& area = parent.Stack(std::move(name)).Cover(margins).Object().SetSiblingIndex(0);
  area.Add<HitArea>();
  return area;
}

Exposer BuildItemPopup(Kit& kit) {
  const PopupFrame popup = CardTable(kit);
  const Box body = popup.Body();
  Exposer exposer{{popup, popup.InMotion().PopIn(body)}};
  exposer.categoryName = body.Title("category");
  const PagerPiece pager = body.Pager(RaritiesCount, PageSize);
  body.Caption(Text("Collection/Zoom/Hint"));
  for (const Box& page : pager.Pages()) exposer.items.emplace_back(page, "card", CardWidth, look::TitleSize);

  // The negative margin pushes the area 160 past the body's left and right edges.
  pager->SwipeToleranceArea = AddTouchArea(body, "beside", Insets::Symmetric(-SwipeTolerance, 0));
  exposer.discreteScrollArea = pager;
  exposer.closeZone = AddTouchArea(popup.Screen(), "close", {}).Add<PointerEvents>();
  return exposer;
}

}  // namespace

void CollectionItemPopupFlowEntity::ConfigureExposer(PopupFlowToken token, Exposer& exposer) {
  const auto [selected, category] = data_.GetConfigureData(token);
  ShowText(*exposer.categoryName, category.Name);
  // The slot comes from the card's quality and not from its place in Items, so the order of that
  // array does not matter here.
  for (const CollectibleItem& card : category.Items) {
    exposer.items[SlotOf(card.Quality)].Configure(card, save_->GetCollectibleCount(card), /*withCount=*/true);
  }
  exposer.discreteScrollArea->Init(static_cast<int>(selected));
}

Task<> CollectionItemPopupFlowEntity::LivingLoop(Ref<Exposer> exposer, PopupFlowToken token,
                                                 CancellationToken cancellation) {
  const Ref<DiscreteScrollArea> cards = exposer->discreteScrollArea;
  // Must stay a named local: it keeps the dots working until the coroutine ends.
  const Subscription dots = cards->GetIndexButtonClicked().Subscribe(
      [cards](int index) { cards->ScrollItem(index, /*direct=*/true); });
  // One stream does two jobs. A step other than 0 scrolls the cards on the way through, and only
  // taps in the tolerance area go on to the wait below.
  const Observable<Unit> tapsBeside =
      GetNavigationStream(*input_, *cards->SwipeArea, cards->SwipeToleranceArea, /*horizontal=*/true)
          .Do([cards](const NavigationStep& gesture) {
            if (gesture.Step != 0) cards->ScrollItem(gesture.Step);
          })
          .Where(&NavigationStep::TappedToleranceArea)
          .AsUnit();
  co_await tapsBeside.Merge(exposer->closeZone->Click().AsUnit()).FirstAsync(cancellation);
  PlayClick();
  co_await Close(token);
}

void CollectionItemPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<CollectionItemPopupFlowEntity>(container, BuildItemPopup);
}

}  // namespace lorvane::collections
