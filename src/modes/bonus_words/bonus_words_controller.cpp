/*
 * Connects found bonus words to the button on the board and to the popups. A stream of bonus words
 * feeds both the explanation of the first one and the button's refresh, while taps open either the
 * reward or the progress popup. State is read afresh from the profile through Words() when it is
 * needed; what is kept here is whether a word is being traced and whether the reward was ready at
 * the last refresh. The installer at the end binds the button, the claim stream, the controller
 * and the popups.
 */
#include "modes/bonus_words/bonus_words_controller.h"

#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "data/words/corpus.h"
#include "foundation/binding.h"
#include "foundation/remote_config/remote_config.h"
#include "foundation/settings/local_configuration.h"
#include "hud/common_injectables.h"
#include "hud/screens/game_screen_slots.h"
#include "modes/bonus_words/bonus_words_explanation_popup.h"
#include "modes/bonus_words/bonus_words_found_behaviour.h"
#include "modes/bonus_words/bonus_words_popup.h"
#include "modes/bonus_words/bonus_words_reward_popup.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::modes {
namespace {

using namespace presentation;

BonusWordButtonData BuildBoardButton(const Kit& kit) {
  constexpr float Diameter = hud::GameScreenSlots::RoundButtonSize;
  const Box slot = kit.Stack();
  const BonusWordButtonData button(slot, Diameter);
  const Box note = slot.Pill(Surface::Gold, "found").Straddle(anchor::Top).Hidden();
  // The note starts hidden on the same slot as the button, and its behaviour is given the line of
  // text to write in.
  note.Object().Add<BonusWordsFoundBehaviour>(note.Line("value").Sized(look::CaptionSize));
  return button;
}

}  // namespace

void BonusWordsController::InitializeController() {
  // Words() needs the corpus for its language, so without one nothing is subscribed.
  if (!common_->Corpus) return;
  const Observable<Unit> bonusWords = common_->FoundWordStream
                                          ->Where([](const data::FoundWordData& word) {
                                            return word.ValidationStatus == data::ValidationStatus::Bonus;
                                          })
                                          .AsUnit();
  ExplainTheFirst(bonusWords);
  KeepButtonCurrent(bonusWords);
  AnswerTaps();
}

void BonusWordsController::ExplainTheFirst(const Observable<Unit>& bonusWords) {
  // For as long as the profile has no first bonus word, a bonus word opens the explanation, and
  // what that display emits opens the progress popup. Switch drops an earlier explanation's result
  // if a newer one starts.
  bonusWords.Where([this] { return !common_->UserData->FirstBonusWordFound(); })
      .Select([this] { return explanationPopup_->Display(Words()); })
      .Switch()
      .Subscribe([this] { progressPopup_->Display(Words()); })
      .AddTo(Disposable);
}

void BonusWordsController::KeepButtonCurrent(const Observable<Unit>& bonusWords) {
  // Starting from the present state keeps a reward that was already waiting from sounding as if
  // just earned.
  wasRewardReady_ = Words().IsRewardReady();
  common_->LevelDataLoadedStream
      ->Subscribe([this] {
        // This sets both captions to the present total; the update after it also records whether
        // the reward is ready.
        button_->InitializeState(Words());
        UpdateButton(false);
      })
      .AddTo(Disposable);
  // Recording the state after a claim lets the sound play again when the gauge next fills.
  rewardClaimed_->Subscribe([this] { UpdateButton(false); }).AddTo(Disposable);
  // The new word shows only if the profile has counted it by the time this runs.
  bonusWords.Subscribe([this] { UpdateButton(true); }).AddTo(Disposable);
}

void BonusWordsController::AnswerTaps() {
  wordWriting_->Subscribe([this](bool isTracing) { isTracing_ = isTracing; }).AddTo(Disposable);
  // Taps are ignored while a word is being traced, so that a stroke ending on the button opens no
  // popup.
  button_->GetButton()
      ->OnClickAsObservable()
      .Where([this] { return !isTracing_; })
      .Subscribe([this] {
        common_->SfxController->PlayClick();
        // One snapshot serves both the choice and the popup, so they cannot disagree.
        if (const BonusWordsData words = Words(); words.IsRewardReady()) {
          rewardPopup_->Display(common_->Config().GetInt("bonus_words_completed_reward"));
        } else {
          progressPopup_->Display(words);
        }
      })
      .AddTo(Disposable);
}

void BonusWordsController::UpdateButton(bool animate) {
  const BonusWordsData words = Words();
  button_->UpdateState(words, animate);
  // The sound marks the change from not ready to ready. If 9 of 10 words become 10 it plays; an
  // eleventh is silent, since the flag below is already set.
  if (animate && words.IsRewardReady() && !wasRewardReady_) common_->SfxController->PlaySfx(Sfx::GaugeFill);
  wasRewardReady_ = words.IsRewardReady();
}

BonusWordsData BonusWordsController::Words() const {
  const data::UserData& profile = *common_->UserData;
  // The profile counts pending words in 64 bits and the button in an int, so the count has to fit
  // one.
  return {.PendingBonusWords = static_cast<int>(profile.PendingBonusWordsFound()),
          .BonusWordsForReward = configuration_->BonusWordsForReward,
          .TotalBonusWordsCount = profile.GetBonusWordsTotalCount(common_->Corpus->Language())};
}

std::int64_t BonusWordsController::DebugGetPendingBonusWordsFound() const {
  return common_->UserData->PendingBonusWordsFound();
}

void BonusWordsController::DebugSetPendingBonusWordsFound(std::int64_t count, bool animate) {
  common_->UserData->SetPendingBonusWordsFound(count);
  // The profile is changed even without a corpus, but the button can't be redrawn then.
  if (common_->Corpus) UpdateButton(animate);
}

void BonusWordsInstaller(Container& container) {
  // The button is built at once, inside the slot on the game screen, which must already exist. The
  // controller receives this same button.
  container.BindValue(
      BuildBoardButton({container, *container.Resolve<hud::GameScreenSlots>().bonusWordsSlot}));
  BindStream<SubjectStream<IBonusWordsRewardClaimedStream>, IBonusWordsRewardClaimedStream>(container);
  BindController<BonusWordsController>(container);

  using navigation::BindPopupFlowEntity;
  BindPopupFlowEntity<BonusWordsPopupFlowEntity>(container, BuildBonusWordsPopup);
  BindPopupFlowEntity<BonusWordsRewardPopupFlowEntity>(container, BuildBonusWordsRewardPopup);
  BindPopupFlowEntity<BonusWordsExplanationPopupFlowEntity>(container, BuildBonusWordsExplanationPopup);
  BindPopupFlowEntity<BonusWordsHelpPopupFlowEntity>(container, BuildBonusWordsHelpPopup);
}

}  // namespace lorvane::modes
