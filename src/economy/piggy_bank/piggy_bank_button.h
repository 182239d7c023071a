// The piggy bank's round button. It decides nothing: it shows what it is told.
#pragma once

#include "economy/piggy_bank/piggy_bank_streams.h"
#include "presentation/animation/playable_asset_data.h"
#include "presentation/kit/kit.h"

namespace lorvane::economy {

class PiggyBankButtonBehaviour {
 public:
  // Builds itself in the kit's root, which it hides.
  PiggyBankButtonBehaviour(const presentation::Kit& kit, float diameter, bool animateButton);

  Observable<Unit> OnClickAsObservable() const { return displayPopupButton_->OnClickAsObservable(); }
  void SetAmounts(std::int64_t currentAmount, int increment, int maxAmount) const;
  void SetButtonStatus(const PiggyBankButtonUpdate& update) const;

 private:
  void PlayNews(bool isFull) const;

  Ref<SceneObject> root_;
  bool animateButton_;
  Ref<Button> displayPopupButton_;
  Ref<Label> currentAmountText_, gainAmountText_, piggyBankFullText_;
  presentation::PlayableAssetData showAnimation_, gainCoinsAnimation_, piggyBankFullAnimation_;
};

}  // namespace lorvane::economy
