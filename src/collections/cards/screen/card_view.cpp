/*
 * Shows one card with a footer that holds either its name or a gauge of copies. Configure and
 * UpdateAmount change the stored state and then call SetItemComponents, which derives everything
 * visible from it, so the parts cannot disagree.
 */
#include "collections/cards/screen/card_view.h"

#include "engine/text/localized_label.h"
#include "presentation/graphics/filled_sliced_image.h"
#include "presentation/kit/plate.h"

namespace lorvane::collections {
namespace {

using namespace presentation;

// Shares of the view's width: at 200 the face is 184 wide and the gauge 144.
constexpr float CardShare = 0.92f;
constexpr float GaugeShare = 0.72f;
constexpr float GaugeHeightInLines = 1.35f;

}  // namespace

CollectibleCategoryItemExposer::CollectibleCategoryItemExposer(const Box& parent, std::string name,
                                                               float width, float fontSize)
    : Root(parent.Column(std::move(name)).Gap(0).Width(width)),
      face_(Root, "face", width * CardShare),
      footer_(Root.Stack("footer")),
      nameText_(AddCardName(footer_, width, fontSize)),
      progressBar_(footer_.Gauge("progress").Size(width * GaugeShare, fontSize * GaugeHeightInLines)),
      countText_(progressBar_.AddCaption("count").Sized(fontSize)) {
  progressBar_.Object().Get<Plate>()->Recolor(Surface::White);
  // The name's space is kept when the gauge shows instead, so that all cards are as high.
  footer_.Height(nameText_->Object().Measure(Axis::Vertical).Preferred);
}

void CollectibleCategoryItemExposer::Configure(const CollectibleItem& card, int count, bool withCount) {
  card_ = card;
  count_ = count;
  withCount_ = withCount;
  SetItemComponents();
}

void CollectibleCategoryItemExposer::UpdateAmount(int amount) {
  // An amount that falls short is not added to count_, so calls do not accumulate. With 1 of 4
  // copies, an amount of 2 changes nothing and 3 completes the card.
  if (count_ + amount >= CountToUnlock(card_.Quality)) count_ = CompleteCount;
  SetItemComponents();
}

void CollectibleCategoryItemExposer::SetItemComponents() const {
  const bool owned = IsOwned(card_.Quality, count_);
  face_.SetCard(card_, /*inColour=*/owned);
  // A card with no copies stays face down, though its gauge can still show 0.
  face_.ShowFront(count_ != 0);
  nameText_->Object().SetActive(owned);
  progressBar_.Object().SetActive(!owned && withCount_);
  if (owned) {
    ShowText(*nameText_, card_.Name);
  } else {
    const int needed = CountToUnlock(card_.Quality);
    countText_->SetText(fmt::format("{}/{}", count_, needed));
    // Both numbers are cast because integer division would give 0 for any begun card; 2 of 5 fills
    // 0.4.
    progressBar_.Filled(static_cast<float>(count_) / static_cast<float>(needed));
  }
}

}  // namespace lorvane::collections
