/*
 * Draws the piggy bank's button with its amount tag, and a line of news that floats up over it.
 * The constructor builds the parts and prepares three animations: one for the unlock, one for a
 * gain and one for a full bank. SetAmounts only writes texts, while SetButtonStatus decides
 * between showing or hiding the button and playing news on it.
 */
#include "economy/piggy_bank/piggy_bank_button.h"

#include "engine/animation/timeline.h"
#include "engine/scene/canvas_group.h"
#include "engine/text/culture.h"

namespace lorvane::economy {
namespace {

namespace look = presentation::look;

constexpr Vec2 NewsRise{0, 3 * look::Step};

// Rises, stays long enough to be read, and fades.
Timeline FloatUp(const presentation::Box& news) {
  return Timeline().Fade(news, 0, 1, 0.2s).Slide(news, {}, NewsRise, 1.2s).Then(0.4s).Fade(news, 1, 0, 0.3s);
}

}  // namespace

PiggyBankButtonBehaviour::PiggyBankButtonBehaviour(const presentation::Kit& kit, float diameter,
                                                   bool animateButton)
    : root_(kit.Root()), animateButton_(animateButton) {
  const presentation::Box slot = kit.Stack().Hidden();
  const auto button = slot.RoundButton("open", "items/piggy_bank", diameter);
  displayPopupButton_ = button;
  currentAmountText_ = button.AddTag("amount");

  const presentation::Box news = slot.Stack("news").Straddle(anchor::Top);
  // The news starts transparent, so its text can be seen only while FloatUp fades it in and out.
  news.Group()->SetAlpha(0);
  gainAmountText_ = news.Line("gain").Outlined().Hidden();
  piggyBankFullText_ = news.Line(Text("PiggyBank/FullMark")).Outlined().Hidden();

  const auto pig = button.Icon();
  showAnimation_ = {*root_, Timeline().PopIn(slot, 0.4s).Then().Wobble(pig, 12, 0.6s)};
  gainCoinsAnimation_ = {*root_, Timeline().Pulse(pig, 1.3f, 0.4s).Add(FloatUp(news))};
  piggyBankFullAnimation_ = {*root_, Timeline().Wobble(pig, 15, 0.9s).Add(FloatUp(news))};
}

// With 300, 20 and 500 the tag reads "300/500" and the gain line "+20" before a coin sprite. The
// gain line stays unseen until PlayNews.
void PiggyBankButtonBehaviour::SetAmounts(std::int64_t currentAmount, int increment, int maxAmount) const {
  const Culture culture = Culture::Current();
  currentAmountText_->SetText(
      fmt::format("{}/{}", culture.FormatNumber(currentAmount), culture.FormatNumber(maxAmount)));
  gainAmountText_->SetText(
      fmt::format("+{} <sprite name=\"Coins_Simple\">", culture.FormatNumber(increment)));
}

void PiggyBankButtonBehaviour::SetButtonStatus(const PiggyBankButtonUpdate& update) const {
  const bool animate = update.Animate && animateButton_;
  // Returns without touching visibility, so the news relies on an earlier update having shown the
  // button. A button built without animation goes on to the next line instead, and is simply
  // shown.
  if (update.Status == PiggyBankStatus::Unlocked && animate) return PlayNews(update.IsFull);

  root_->SetActive(PiggyBankState{update.Status}.IsOnSale());
  // Played after the root is made active. The end result is a visible button either way.
  if (update.Status == PiggyBankStatus::FirstUnlocked && animate) showAnimation_.Play();
}

// Both lines sit in the same stack, so one is switched off whenever the other is switched on,
// before the animation reveals them.
void PiggyBankButtonBehaviour::PlayNews(bool isFull) const {
  gainAmountText_->Object().SetActive(!isFull);
  piggyBankFullText_->Object().SetActive(isFull);
  (isFull ? piggyBankFullAnimation_ : gainCoinsAnimation_).Play();
}

}  // namespace lorvane::economy
