/*
 * Builds the daily bonus popup as a stack of pages, one shown at a time, and writes the drawn
 * bonus on the right one. The gift page comes first; coins, discount and watering cans each take
 * over from it, and the doubling page follows the coins. Each of these four has an in clip that
 * switches pages and a loop clip that pulses its picture. PageFor fills in the labels and returns
 * the page whose clips fit the bonus.
 */
#include "modes/daily_bonus/daily_bonus_exposer.h"

#include "engine/animation/timeline.h"
#include "engine/text/localized_label.h"
#include "engine/ui/particle_system.h"
#include "presentation/sound/play_sfx_behaviour.h"

namespace lorvane::modes {
namespace {

using namespace presentation;

constexpr float PrizeSize = 320;
constexpr float PageHeight = 760;
// The waiting gift swings by this much, and by twice as much when it is unwrapped.
constexpr float GiftSwing = 8;

// A column under a picture in its halo.
struct Page {
  // Pages start hidden; the builder switches on the gift, and the in clips switch on the others.
  Page(const Box& pages, std::string name, std::string_view picture)
      : Body(pages.Column(std::move(name)).FillWidth().Hidden()),
        Prize(Body.Picture(picture, PrizeSize).Glow()) {}

  // Must stay declared before Prize, whose initializer adds the picture to Body.
  Box Body;
  Ref<Image> Prize;
};

// The gift shakes and grows first; the sound and the confetti come only after Then, when that is
// over.
Timeline Unwraps(const Page& gift, const Ref<SceneObject>& confetti) {
  Timeline clip;
  clip.Wobble(gift.Prize, 2 * GiftSwing, 0.5s).Scale(gift.Prize, 1, 1.25f, 0.5s);
  return clip.Then().Signal(SfxSignal(Sfx::ChestOpening)).Activate(confetti);
}

// The page before gives way once `lead` is over.
DailyBonusPage ClipsOf(const PopupFrame& popup, Timeline lead, const Page& before, const Page& page) {
  // Measured before the page's own steps are added, as those make the timeline longer. For the
  // doubling page the lead is a fade of 0.2 seconds, so the pages change at 0.2.
  const Seconds turn = lead.Duration();
  // Makes the clip begin with the earlier page showing, whatever was active before.
  lead.At(0s).Activate(before.Body);
  // Both switches happen at the same moment, so the two pages are not shown together.
  lead.At(turn)
      .Deactivate(before.Body)
      .Activate(page.Body)
      .Fade(page.Body, 0, 1, 0.2s)
      .PopIn(page.Prize, 0.4s);
  return {.In = popup.Clip(lead), .Loop = popup.Clip(Timeline().Pulse(page.Prize, 1.06f, 1.6s))};
}

}  // namespace

// Writes only the labels of the bonus's own page, so it has to be called for a bonus before that
// page is shown. It can be const because the labels are reached through references.
const DailyBonusPage& DailyBonusPopupFlowExposer::PageFor(const DailyBonusData& bonus) const {
  const std::string gain = fmt::format("+{}", bonus.Gain);
  switch (bonus.Type) {
    case DailyBonusType::DiscountReward:
      // With the discount from the prize table, 25 appears struck out beside the new price of 15.
      hintDiscountOldCost->SetText(std::to_string(bonus.OriginalPrice));
      hintDiscountNewCost->SetText(std::to_string(bonus.Gain));
      ShowText(*hintDiscountDuration, Text("DailyBonus/Discount", bonus.Duration));
      return HintDiscount;
    case DailyBonusType::WateringCan: waterCanGained->SetText(gain); return WaterCan;
    default:
      // Reached by the three coin rewards, and by None as well, which would show its gain on the
      // coins page.
      coinsGained->SetText(gain);
      // The doubling page shows the same single gain, so both read "+10" for a gain of 10.
      coinsDoubled->SetText(gain);
      return Coins;
  }
}

DailyBonusPopupFlowExposer BuildDailyBonusPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("DailyBonus/Title"));
  // As tall as the tallest page; the others sit in its middle.
  const Box pages = popup.Body().Stack("pages").FillWidth().Height(PageHeight).Align(anchor::Center);
  // One confetti object serves all three unwrapping clips.
  const Ref<SceneObject> confetti = popup.Screen().Confetti().Hidden();
  const LocalizedString collect = Text("Common/Collect");
  // Only the popup frame is set here; the buttons, labels and clips are filled in below as each
  // page is built.
  DailyBonusPopupFlowExposer view{{popup}};

  const Page gift(pages, "gift", "items/gift");
  // Undoes the hiding done by Page, so that the popup opens on the gift.
  gift.Body.Object().SetActive(true);
  gift.Body.Paragraph(Text("DailyBonus/Waiting"));
  view.CollectButton = gift.Body.Button("open", Tone::Confirm, Text("DailyBonus/Open"));
  // Swings for 0.8 seconds and then rests for 0.8, so the loop repeats every 1.6 seconds.
  view.CollectLoopPlayableData = popup.Clip(Timeline().Wobble(gift.Prize, GiftSwing, 0.8s).Then(0.8s));

  const Page coins(pages, "coins", "coins/pile");
  view.coinsGained = coins.Body.Amount("amount");
  coins.Body.Paragraph(Text("DailyBonus/ComeBack"));
  view.ContinueToDoubleCoinsButton = coins.Body.Button("collect", Tone::Confirm, collect);
  view.Coins = ClipsOf(popup, Unwraps(gift, confetti), gift, coins);

  const Page doubling(pages, "doubling", "coins/heap_3");
  view.coinsDoubled = doubling.Body.Amount("amount");
  view.rewardedButton =
      doubling.Body.Button("video", Tone::Video, Text("DailyBonus/Double")).WithIcon("icons/video");
  view.skipDiscountButton = doubling.Body.LinkButton("skip", Text("Common/NoThanks"));
  // This page follows the coins rather than the gift, so its lead fades the coins out instead of
  // unwrapping again.
  view.DoubleCoins = ClipsOf(popup, Timeline().Fade(coins.Body, 1, 0, 0.2s), coins, doubling);

  const Page discount(pages, "discount", "items/hints");
  const Box prices = discount.Body.Row("prices");
  // The old price is struck through and soft, to set it apart from the new one beside it.
  view.hintDiscountOldCost = prices.Title("old").Tinted(look::SoftInk).Struck();
  view.hintDiscountNewCost = prices.Amount("new");
  prices.Picture("coins/coin", look::AmountSize);
  view.hintDiscountDuration = discount.Body.Paragraph("duration");
  view.CloseHintDiscountButton = discount.Body.Button("collect", Tone::Confirm, collect);
  view.HintDiscount = ClipsOf(popup, Unwraps(gift, confetti), gift, discount);

  const Page cans(pages, "cans", "items/watering_cans");
  view.waterCanGained = cans.Body.Amount("amount");
  cans.Body.Paragraph(Text("DailyBonus/ComeBack"));
  view.CloseWateringCanButton = cans.Body.Button("collect", Tone::Confirm, collect);
  // The clips need both pages, so each call comes after its page has been built.
  view.WaterCan = ClipsOf(popup, Unwraps(gift, confetti), gift, cans);
  return view;
}

}  // namespace lorvane::modes
