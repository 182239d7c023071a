// The round button that counts bonus words, and fills up towards their reward.
#pragma once

#include "modes/bonus_words/bonus_words_data.h"
#include "presentation/animation/playable_asset_data.h"
#include "presentation/kit/pieces.h"

namespace lorvane::modes {

class BonusWordButtonData {
 public:
  BonusWordButtonData(const presentation::Box& parent, float diameter);

  const Ref<Button>& GetButton() const { return button_; }

  void InitializeState(const BonusWordsData& words) const;
  // When animated, the former total floats away from the new one.
  void UpdateState(const BonusWordsData& words, bool isPlayAnimation) const;

 private:
  void Show(const BonusWordsData& words) const;

  Ref<Button> button_;
  Ref<SceneObject> notification_;
  Ref<presentation::FilledSlicedImage> gauge_;
  Ref<Label> value_;
  Ref<Label> formerValue_;
  presentation::PlayableAssetData addWord_;
};

}  // namespace lorvane::modes
