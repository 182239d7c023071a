/*
 * Builds the pill with its icon and figure, and attaches the WalletBehaviour that drives them.
 * AddWalletCounter makes a row of fixed width and hands it to MakeWalletCounter, which does the
 * rest on whatever row it is given. Whether the bump animations are filled in decides how the
 * behaviour treats credits.
 */
#include "hud/wallet/wallet_counter.h"

#include "engine/animation/timeline.h"
#include "engine/animation/timeline_player.h"

namespace lorvane::hud {
namespace {

using namespace presentation;
using contracts::CurrencyType;

constexpr Vec2 PillSize{290, 92};
constexpr float IconSide = 80;
// Half of what the icon leaves of the height: (92 - 80) / 2 = 6. It also serves as the left
// padding and the gap.
constexpr float Rim = (PillSize.y - IconSide) / 2;
constexpr float SmallestFigure = 24;
constexpr float BumpScale = 1.25f;
constexpr Seconds BumpOnTime = 0.12s;
constexpr Seconds BumpOffTime = 0.2s;

// The event's own icon comes with its theme.
std::string_view IconOf(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::Coins: return "coins/coin";
    case CurrencyType::Clovers: return "items/clover";
    case CurrencyType::BasicHint:
    case CurrencyType::RackHint: return "items/hint";
    case CurrencyType::LetterHint: return "items/letter_hint";
    case CurrencyType::Event: return "items/leaf";
    case CurrencyType::EventAlt: return "items/cup";
    case CurrencyType::WateringCan: return "items/watering_can";
  }
  // Reached by a value that matches no case. Without a default, compilers can warn when a new
  // currency lacks an icon.
  return {};
}

// Other currencies are often credited with no flight, for which a bumping counter would wait in vain.
bool Flies(CurrencyType currency) {
  return currency == CurrencyType::Coins || currency == CurrencyType::Event;
}

}  // namespace

Control<WalletBehaviour> AddWalletCounter(const Box& parent, CurrencyType currency) {
  // The width is set here because MakeWalletCounter sets just the height, leaving the width to the
  // owner of the row.
  return MakeWalletCounter(parent.Row("counter").Width(PillSize.x), currency);
}

Control<WalletBehaviour> MakeWalletCounter(const Box& row, CurrencyType currency) {
  const Box pill = row.On(Surface::Glass, look::PillRadius).Height(PillSize.y).Gap(Rim);
  pill.Padding({.Left = Rim, .Right = look::Step});
  const PicturePiece icon = pill.Picture(IconOf(currency), IconSide).Named("icon");
  const LabelPiece value = pill.Line("value").Aligned(anchor::Center).Grow();
  // Long balances shrink to fit beside the icon, down to this size.
  value->SetShrinkToFit(SmallestFigure);

  WalletBehaviour::Settings settings{
      .Currency = currency, .Value = value, .Icon = icon, .Wording = Text("Wallet/Balance")};
  if (Flies(currency)) {
    // Both animations share one player and meet at the same scale: growing ends at 1.25, where
    // shrinking begins.
    TimelinePlayer& player = pill.Object().Add<TimelinePlayer>();
    settings.BumpOn = {player, Timeline().Scale(icon, 1, BumpScale, BumpOnTime, Ease::OutBack)};
    settings.BumpOff = {player, Timeline().Scale(icon, BumpScale, 1, BumpOffTime)};
  }
  // The settings are moved into the component, so the animations have to be in place before this.
  return {pill.Object(), pill.Object().Add<WalletBehaviour>(std::move(settings))};
}

}  // namespace lorvane::hud
