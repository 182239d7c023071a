#include "hud/header/header_template.h"

#include "engine/animation/animator.h"
#include "engine/scene/safe_area.h"
#include "engine/scene/screen.h"
#include "hud/header/header_exposer.h"
#include "hud/wallet/event_currency_visibility_behaviour.h"
#include "hud/wallet/wallet_counter.h"
#include "presentation/decor/rounded_button_random_animation.h"
#include "presentation/kit/plate.h"

namespace lorvane::hud {
namespace {

using namespace presentation;
using contracts::CurrencyType;
using HeaderButton = Control<HeaderButtonBehaviour>;

constexpr float StripWidth = Screen::ReferenceSize.x - 2 * look::ScreenMargin;
constexpr float StripHeight = look::TouchSize + look::SmallLip;
constexpr float Spacing = 18;

// The round buttons, from the left. Those that share a place never show together.
struct RoundPlace {
  float Left;
  float Diameter;
};
constexpr float MinorDiameter = 102;
constexpr RoundPlace FirstPlace{0, look::TouchSize};
constexpr RoundPlace SecondPlace{look::TouchSize + Spacing, MinorDiameter};
constexpr RoundPlace ThirdPlace{SecondPlace.Left + MinorDiameter + Spacing, MinorDiameter};

// The wallets, from the right.
constexpr float CoinsWidth = 336;
constexpr float EventWidth = 228;
constexpr float CansWidth = 204;
constexpr float WalletsWidth = CoinsWidth + Spacing + EventWidth;
constexpr float IconCentre = 46;
constexpr float PlusDiameter = 68;
constexpr float PlusIconSide = 44;
constexpr Vec2 CansOffset{0, -108};
constexpr Vec2 PositionOffset{0, -8};
constexpr float ErrorDiameter = 56;
constexpr float ErrorIconSide = 36;
constexpr Vec2 ErrorOffset{-14, -22};

Box AddStrip(const Box& screen) {
  const Box safe = screen.Stack("safe").Cover();
  safe.Object().Add<SafeArea>();
  return safe.Stack("strip").Size(StripWidth, StripHeight).Pin(anchor::Top, {0, -look::ScreenMargin});
}

// A place keeps still while its face comes and goes. The place's middle is its pivot, for the pulse.
Box AddPlace(const Box& parent, const std::string& name, float width, Vec2 side, Vec2 offset = {}) {
  const float towardsMiddle = (anchor::Center.x - side.x) * width;
  return parent.Stack(name + "_place")
      .Size(width, StripHeight)
      .Straddle(side, offset + Vec2{towardsMiddle, 0});
}

HeaderButton MakeButton(const Box& place, const Box& face, const ButtonPiece& button, const Box& pivot) {
  return {place.Object(), place.Object().Add<HeaderButtonBehaviour>(face, button.NeverGreyed(), pivot)};
}

HeaderButton AddRoundButton(const Box& strip, const std::string& name, std::string_view icon, RoundPlace at) {
  const Box place = AddPlace(strip, name, at.Diameter, anchor::Left, {at.Left, 0});
  const Box face = place.Stack("face").Cover();
  return MakeButton(place, face, face.RoundButton(name, icon, at.Diameter), place.Stack("pivot").Cover());
}

HeaderButton AddSettingsButton(const Box& strip) {
  return AddRoundButton(strip, "settings", "icons/menu", FirstPlace);
}

struct Wallet {
  HeaderButton Button;
  Box Face;
  Box Pill;
  Ref<Label> Value;
};

Wallet AddWallet(const Box& parent, const std::string& name, CurrencyType currency, float width, Vec2 side,
                 Vec2 offset = {}) {
  const Box place = AddPlace(parent, name, width, side, offset);
  const Box face = place.Stack("face").Cover();
  const Box button = face.Stack(name).Cover();
  const Box pill = button.Row("pill").Width(width).Inked(look::White);
  const Ref<Label> value = MakeWalletCounter(pill, currency)->ValueLabel();
  const Box pivot = place.Stack("pivot").Size(0).Straddle(anchor::Left, {IconCentre, 0});
  return {MakeButton(place, face, button.Tappable(), pivot), face, pill, value};
}

Wallet AddEventWallet(const Box& parent) {
  return AddWallet(parent, "event", CurrencyType::Event, EventWidth, anchor::Right,
                   {-CoinsWidth - Spacing, 0});
}

void AddPlus(const Box& pill) {
  const Box disc =
      pill.Stack("plus").On(PlateStyle{look::Confirm, look::White, look::PillRadius}).Size(PlusDiameter);
  disc.Icon("icons/plus", PlusIconSide);
}

void AddTournamentMarks(const Box& eventFace, HeaderExposer& header) {
  const Box bubble =
      eventFace.Pill(Surface::Gold, "position").Straddle(anchor::Bottom, PositionOffset).Hidden();
  header.PositionBubble = bubble;
  header.PositionText = bubble.Line("value").Sized(look::CaptionSize);

  const Box errors = eventFace.Stack("errors").On(Surface::Alert, look::PillRadius).Size(ErrorDiameter);
  header.ErrorIcons = errors.Straddle(anchor::TopRight, ErrorOffset).Hidden();
  header.MaintenanceIcon = errors.Icon("icons/wrench", ErrorIconSide);
  header.NoServiceIcon = errors.Icon("icons/alert", ErrorIconSide);
}

void AddWallets(const Box& strip, HeaderExposer& header) {
  const Box wallets = strip.Stack("wallets").Cover();
  const Wallet event = AddEventWallet(wallets);
  const Wallet coins = AddWallet(wallets, "coins", CurrencyType::Coins, CoinsWidth, anchor::Right);
  const Wallet cans =
      AddWallet(wallets, "cans", CurrencyType::WateringCan, CansWidth, anchor::Right, CansOffset);
  AddPlus(coins.Pill);
  AddTournamentMarks(event.Face, header);
  wallets.Object().Add<EventCurrencyVisibilityBehaviour>(
      EventCurrencyVisibilityBehaviour::Settings{.CurrencyRoot = event.Button,
                                                 .Background = wallets.Object(),
                                                 .ActiveLeftRight = {StripWidth - WalletsWidth, 0},
                                                 .InactiveLeftRight = {StripWidth - CoinsWidth, 0}});

  header.EventWalletButton = event.Button;
  header.EventWalletValue = event.Value;
  header.CoinsWalletButton = coins.Button;
  header.CoinsWalletValue = coins.Value;
  header.WateringCanWalletButton = cans.Button;
}

HeaderButton Shown(const HeaderButton& button) {
  button->SetVisible(true);
  return button;
}

}  // namespace

std::shared_ptr<HeaderExposer> BuildHeader(Kit& kit) {
  const auto header = std::make_shared<HeaderExposer>();
  header->Canvas = kit.Root().Add<Canvas>(HeaderExposer::SortingOrder).WithCamera();
  header->OverlayCamera = header->Canvas->WorldCamera();

  const Box strip = AddStrip(kit.Stack().Cover());
  header->SettingsButton = AddSettingsButton(strip);
  header->CloseButton = AddRoundButton(strip, "back", "icons/back", FirstPlace);
  header->DictionaryButton = AddRoundButton(strip, "dictionary", "icons/dictionary", SecondPlace);
  header->HelpButton = AddRoundButton(strip, "help", "icons/help", SecondPlace);
  header->NotificationButton = AddRoundButton(strip, "notifications", "icons/bell", ThirdPlace);
  AddWallets(strip, *header);
  // Now and then one of the round buttons that show stirs, to catch the eye.
  std::vector<Ref<Animator>> roundButtons;
  for (const auto& button : {header->SettingsButton, header->CloseButton, header->DictionaryButton,
                             header->HelpButton, header->NotificationButton}) {
    roundButtons.push_back(button->GetAnimator());
  }
  strip.Object().Add<presentation::RoundedButtonRandomAnimation>(
      presentation::RoundedButtonRandomAnimation::Settings{.Animators = std::move(roundButtons)});
  return header;
}

HeaderButton AddSettingsButtonCopy(const Box& screen) { return Shown(AddSettingsButton(AddStrip(screen))); }

HeaderButton AddEventWalletButtonCopy(const Box& screen) {
  return Shown(AddEventWallet(AddStrip(screen)).Button);
}

}  // namespace lorvane::hud
