/*
 * Lays out and runs the bonus-word progress popup, and lays out the help popup that it can open.
 * ConfigureExposer fills the gauge, the total and the badge ranks once from the words given to
 * Display. LivingLoop then lets the player browse the ranks and open the help as often as they
 * like, until they leave.
 */
#include "modes/bonus_words/bonus_words_popup.h"

#include "engine/text/localized_label.h"
#include "presentation/graphics/filled_sliced_image.h"
#include "presentation/kit/kit.h"
#include "presentation/kit/tip.h"

namespace lorvane::modes {
namespace {

using namespace presentation;

constexpr float PictureSize = 132;
constexpr float HelpDiameter = 100;
// Mirrors the close button.
constexpr Vec2 HelpOffset{28, -28};

}  // namespace

BonusWordsPopupFlowExposer BuildBonusWordsPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("BonusWords/Title"));
  const ButtonPiece close = popup.CloseButton();
  const Box body = popup.Wide().Body();
  const ButtonPiece help =
      body.RoundButton("help", "icons/help", HelpDiameter).Straddle(anchor::TopLeft, HelpOffset);

  const Box reward = body.Column("reward").Gap(0).FillWidth();
  reward.Paragraph(Text("BonusWords/FillTheBar"));
  const Box progress = reward.Row("progress").FillWidth();
  progress.Picture("items/bonus_words", PictureSize);
  const GaugePiece gauge = progress.Gauge();
  const LabelPiece pending = gauge.AddCaption("pending");
  progress.Picture("coins/pile", PictureSize);

  body.Divider();
  const Box total = body.Row("total");
  // The order must follow the fields of BonusWordsPopupFlowExposer: help and close are both
  // buttons, and the three labels share a type too, so a swap would still compile.
  return {{popup},         help, close, gauge, pending, total.Amount("count"), total.Line("caption"),
          BadgeRanks(body)};
}

navigation::CloseButtonPopupFlowExposer BuildBonusWordsHelpPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Common/Help"));
  const Box body = popup.Body();
  AddTip(body, "items/bonus_words", Text("BonusWords/HelpWords"));
  AddTip(body, "coins/pile", Text("BonusWords/HelpCoins"));
  AddTip(body, "badges/badge_2_2", Text("BonusWords/HelpBadges"));
  return {{popup}, body.Button("ok", Tone::Confirm, Text("Common/GotIt"))};
}

void BonusWordsPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) {
  const BonusWordsData words = words_.GetConfigureData(token);
  const int total = words.TotalBonusWordsCount;
  // With 5 pending words and 20 needed, the caption reads "5/20" and the gauge is filled to 0.25.
  exposer.progressText->SetText(fmt::format("{}/{}", words.PendingBonusWords, words.BonusWordsForReward));
  exposer.progressBarImage->SetFillAmount(words.Fill());
  ShowText(*exposer.totalBonusWordsFound, Text("BonusWords/Total", total));
  // 0 and 1 both take the WordFound text; the plural starts at 2.
  ShowText(*exposer.totalBonusWordsFoundText,
           Text(total <= 1 ? "BonusWords/WordFound" : "BonusWords/WordsFound"));
  // The ranks go by the total, not by the pending words, which are set back to 0 when a reward is
  // paid.
  exposer.Ranks.Configure(*badgeSettings_, total);
}

Task<> BonusWordsPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                                             CancellationToken) {
  // Captures the exposer's own ranks by reference, so both buttons move the same selection, one
  // step forwards or back.
  const auto browseWith = [&ranks = exposer->Ranks](const Ref<Button>& button, int step) {
    return button->OnClickAsObservable().Subscribe([&ranks, step] { ranks.ChangeBadgesRank(step); });
  };
  // Both subscriptions are locals of the coroutine, so browsing keeps working while the loop below
  // waits, including after the help has been opened.
  const Subscription forwards = browseWith(exposer->Ranks.NextButton(), 1);
  const Subscription backwards = browseWith(exposer->Ranks.PreviousButton(), -1);

  // Help opens its popup and the loop waits again at once, without awaiting the stream that
  // Display returns. Any other answer, going back included, ends the loop.
  const Buttons buttons{exposer->helpButton, exposer->exitButton};
  while (co_await WaitForButtonOrBack(token, buttons) == exposer->helpButton) help_->Display();
  co_await Close(token);
}

}  // namespace lorvane::modes
