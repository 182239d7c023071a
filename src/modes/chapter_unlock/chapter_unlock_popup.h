// Shows, for a moment, the chapter that has just opened among the worlds around it.
#pragma once

#include "modes/chapter_unlock/journey.h"
#include "navigation/popups/popup_flow_entity.h"
#include "presentation/kit/box.h"

namespace lorvane::data {
struct LevelDesignData;
}

namespace lorvane::modes {

struct ChapterUnlockPopupFlowExposer : navigation::PopupFlowExposer {
  presentation::Box worldChoiceRoot;
};

class ChapterUnlockPopupFlowEntity final : public navigation::PopupFlowEntity<ChapterUnlockPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::ChapterUnlock,
                                              .Address = "ChapterUnlock",
                                              .Priority = navigation::PopupFlowPriority::High};

  // For the chapter of that level. Fires when the popup has gone, which it does by itself.
  Observable<Unit> Display(std::int64_t levelIndex);

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ChapterUnlockPopupFlowExposer& exposer) override;
  Task<> LivingLoop(Ref<ChapterUnlockPopupFlowExposer> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;

  Inject<data::LevelDesignData> levelDesign_{*this};
  ChapterUnlockData data_;
};

void ChapterUnlockPopupInstaller(Container& container);

}  // namespace lorvane::modes
