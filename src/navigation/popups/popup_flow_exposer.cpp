/*
 * Builds what a template hands to its kind out of a popup frame, and moves the whole template in
 * sorting order.
 */
#include "navigation/popups/popup_flow_exposer.h"

#include <utility>
#include <vector>

#include "presentation/decor/popup_decoration.h"
#include "presentation/kit/frames.h"

namespace lorvane::navigation {

PopupFlowExposer::PopupFlowExposer(const presentation::PopupFrame& frame)
    : PopupFlowExposer(frame, frame.InMotion()) {}

PopupFlowExposer::PopupFlowExposer(const presentation::PopupFrame& frame, Timeline viewIn)
    : Canvas(frame.GetCanvas()),
      ViewInPlayableData(frame.Clip(std::move(viewIn))),
      ViewOutPlayableData(frame.ViewOut()) {}

void PopupFlowExposer::SetDepth(int depth) const {
  // Everything inside moves by one shift: taking the template from 2000 to 2100 makes it 100, so a
  // canvas at 2005 goes to 2105.
  const int shift = depth - Canvas->SortingOrder();
  // Noted first, since a decoration moves some of these canvases itself.
  std::vector<std::pair<Ref<engine::Canvas>, int>> orders;
  for (const auto& layer : Root().GetAllInChildren<engine::Canvas>()) {
    orders.emplace_back(layer, layer->SortingOrder() + shift);
  }
  for (const auto& decoration : Root().GetAllInChildren<presentation::PopupDecorationContainerBehaviour>()) {
    decoration->SetDepth(decoration->Depth() + shift);
  }
  // Absolute orders, written last, so a canvas that its decoration has already moved is not
  // shifted twice.
  for (const auto& [layer, order] : orders) layer->SetSortingOrder(order);
}

}  // namespace lorvane::navigation
