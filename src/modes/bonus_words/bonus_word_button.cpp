/*
 * Builds the round button with a gauge, a total and an alert bubble, and redraws them from
 * BonusWordsData. The total has two captions on the same gauge: the current one, and a hidden one
 * with the former total, shown while the animation swaps them. InitializeState makes the captions
 * agree, and UpdateState moves the old text across before it writes the new.
 */
#include "modes/bonus_words/bonus_word_button.h"

#include "engine/animation/timeline.h"
#include "presentation/graphics/filled_sliced_image.h"
#include "presentation/kit/plate.h"

namespace lorvane::modes {
namespace {

using namespace presentation;

constexpr float GaugeRim = 5;
constexpr Vec2 FormerValueDrift{0, 56};
constexpr float IconSwing = 18;

}  // namespace

BonusWordButtonData::BonusWordButtonData(const Box& parent, float diameter) {
  const ButtonPiece button = parent.RoundButton("bonus", "items/bonus_words", diameter).NeverGreyed();
  const Box tag = button.Face().Stack("tag").On(Surface::White, look::PillRadius).Padding(GaugeRim);
  const GaugePiece gauge = tag.Width(diameter).Straddle(anchor::Bottom, {0, -look::Step / 2}).Gauge();
  button_ = button;
  notification_ = button.Face().AlertBubble().Hidden();
  gauge_ = gauge.Tinted(look::Gold);
  value_ = gauge.AddCaption("total");
  formerValue_ = gauge.AddCaption("former").Hidden();

  Timeline addWord;
  // The former caption must be active before it can be seen sliding and fading. The new total pops
  // in from 0.1s, overlapping it, and the former one is switched off again at the end.
  addWord.Pulse(button.Icon(), 1.35f, 0.4s).Wobble(button.Icon(), IconSwing, 0.5s).Activate(formerValue_);
  addWord.Slide(formerValue_, {}, FormerValueDrift, 0.35s).Fade(formerValue_, 1, 0, 0.35s);
  addWord.At(0.1s).PopIn(value_).Then().Deactivate(formerValue_);
  addWord_ = {button.Object(), addWord};
}

void BonusWordButtonData::InitializeState(const BonusWordsData& words) const {
  Show(words);
  formerValue_->SetText(value_->Text());
}

void BonusWordButtonData::UpdateState(const BonusWordsData& words, bool isPlayAnimation) const {
  // This has to precede Show, which overwrites the text: going from 12 to 13, the former caption
  // takes 12.
  formerValue_->SetText(value_->Text());
  Show(words);
  // Without the animation the former caption stays hidden, and the new values simply appear.
  if (isPlayAnimation) addWord_.Play();
}

void BonusWordButtonData::Show(const BonusWordsData& words) const {
  notification_->SetActive(words.IsRewardReady());
  value_->SetText(std::to_string(words.TotalBonusWordsCount));
  gauge_->SetFillAmount(words.Fill());
}

}  // namespace lorvane::modes
