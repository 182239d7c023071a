// Keeps the board's bonus-word button up to date, and decides which popup it opens. The words are counted
// before it hears of them.
#pragma once

#include "foundation/abstract_controller.h"
#include "modes/bonus_words/bonus_words_data.h"

namespace lorvane::inline foundation {
struct LocalConfigurationScriptable;
}

namespace lorvane::contracts {
class IWordWritingStream;
}

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::modes {

class BonusWordButtonData;
class BonusWordsExplanationPopupFlowEntity;
class BonusWordsPopupFlowEntity;
class BonusWordsRewardPopupFlowEntity;

class BonusWordsController final : public AbstractController<BonusWordsController> {
 public:
  std::int64_t DebugGetPendingBonusWordsFound() const;
  void DebugSetPendingBonusWordsFound(std::int64_t count, bool animate);

 private:
  void InitializeController() override;
  void ExplainTheFirst(const Observable<Unit>& bonusWords);
  void KeepButtonCurrent(const Observable<Unit>& bonusWords);
  void AnswerTaps();

  void UpdateButton(bool animate);
  BonusWordsData Words() const;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<BonusWordButtonData> button_{*this};
  Inject<LocalConfigurationScriptable> configuration_{*this};
  Inject<contracts::IWordWritingStream> wordWriting_{*this};
  Inject<IBonusWordsRewardClaimedStream> rewardClaimed_{*this};
  Inject<BonusWordsExplanationPopupFlowEntity> explanationPopup_{*this};
  Inject<BonusWordsPopupFlowEntity> progressPopup_{*this};
  Inject<BonusWordsRewardPopupFlowEntity> rewardPopup_{*this};

  bool wasRewardReady_ = false;
  bool isTracing_ = false;
};

// The button in its place on the board, its controller and its popups.
void BonusWordsInstaller(Container& container);

}  // namespace lorvane::modes
