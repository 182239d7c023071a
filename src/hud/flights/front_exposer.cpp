/*
 * Builds the front layer and fills in the data of coin flights. The constructor adds the camera,
 * the canvas, the flights' parent and an inactive blocker, then registers a pair of templates and
 * picks the pair for the edition. CoinFlight starts nothing: it combines settings, end points,
 * cameras and the chosen template into a value that a flight stream can play.
 */
#include "hud/flights/front_exposer.h"

#include <limits>

#include "engine/assets/pictures.h"
#include "engine/core/json_reader.h"
#include "engine/scene/canvas.h"
#include "engine/ui/graphic.h"
#include "hud/flights/add_currency_animation_behaviour.h"
#include "hud/flights/add_currency_animation_behaviour_serializer.h"

namespace lorvane::hud {
namespace {

using presentation::AddCurrencyData;

// Without maxCoins there is no practical limit, and without coinsRatio each coin gets its own
// icon. The two times have no default here.
FlightSettings ReadSettings(const JsonReader& flight) {
  return {.MaxCoins = flight.Get("maxCoins", std::numeric_limits<int>::max()),
          .CoinsRatio = flight.Get("coinsRatio", 1.f),
          .Delta = Seconds(flight["delta"].AtLeast(0.0)),
          .DurationPerItem = Seconds(flight["durationPerItem"].AtLeast(0.0))};
}

std::map<Flight, FlightSettings> ReadAllSettings(const JsonReader& flights) {
  const FlightSettings auth = ReadSettings(flights["auth"]);
  FlightSettings authPerCoin = auth;
  // Only the ratio differs from Auth, so the limit still applies: with maxCoins at 30, 50 coins
  // fly as 30 icons.
  authPerCoin.CoinsRatio = 1;
  // SettingsOf looks up with at(), which throws for a missing key, so a new Flight value needs an
  // entry here too.
  return {{Flight::DailyBonus, ReadSettings(flights["dailyBonus"])},
          {Flight::BonusWords, ReadSettings(flights["bonusWords"])},
          {Flight::BountyWords, ReadSettings(flights["bountyWords"])},
          {Flight::EndGame, ReadSettings(flights["endGame"])},
          {Flight::Auth, auth},
          {Flight::AuthPerCoin, authPerCoin},
          {Flight::CollectibleResale, ReadSettings(flights["collectibleResale"])},
          {Flight::CollectibleReward, ReadSettings(flights["collectibleReward"])}};
}

}  // namespace

// Its canvas is in no camera's stack, and so is drawn over them all.
FrontExposer::FrontExposer(SceneObject& root, Pictures& pictures, const JsonReader& flights)
    : frontCamera(root.Add<Camera>()),
      addCoinsAnimationParent(root.AddChild("flights").Stretch()),
      raycastBlocker(root.AddChild("blocker").Stretch().SetActive(false)),
      settings_(ReadAllSettings(flights)) {
  root.Stretch().Add<Canvas>(SortingOrder);
  raycastBlocker->Add<HitArea>();

  const Sprite coin = pictures.Get("coins/coin");
  // The serializer has to be in the layer before SwitchSerializedFields searches for it below.
  root.AddChild("templates")
      .Add<AddCurrencyAnimationBehaviourSerializer>(FlightTemplate(coin, AmountBubble::Shown),
                                                    FlightTemplate(coin, AmountBubble::Hidden));
  SwitchSerializedFields();
}

void FrontExposer::SwitchSerializedFields(presentation::Projects project) {
  Ref<AddCurrencyAnimationBehaviourSerializer> variant;
  presentation::SwitchSerializedField<AddCurrencyAnimationBehaviourSerializer>(
      {{"flights", variant}}, frontCamera->Object(), project, "flights");
  // When no variant suits the project, the templates chosen earlier stay. If there were none, they
  // are empty, and AnimateCurrency then publishes the flight without drawing it.
  if (!variant) return;
  addCurrenciesAnimationBehaviour = variant->WithBubble;
  addCurrenciesNoBubbleAnimationBehaviour = variant->WithoutBubble;
}

AddCurrencyData FrontExposer::CoinFlight(Flight flight, int amount, const Target& from,
                                         const FlightDestination& to) const {
  return CoinFlight(SettingsOf(flight), amount, from, to);
}

AddCurrencyData FrontExposer::CoinFlight(const FlightSettings& settings, int amount, const Target& from,
                                         const FlightDestination& to) const {
  // Found once, so that the start point and its camera come from the same object.
  const Ref<SceneObject> start = from.Find();
  return {.Currency = contracts::CurrencyType::Coins,
          .AnimationBehaviour = addCurrenciesAnimationBehaviour,
          .Parent = addCoinsAnimationParent,
          .FrontCamera = frontCamera,
          .StartPoint = start,
          .EndPoint = to.EndPoint,
          .WalletValuePoint = to.WalletValuePoint,
          .StartCamera = CameraOf(start),
          .EndCamera = CameraOf(to.EndPoint),
          .Amount = amount,
          .NbItems = settings.ItemsFor(amount),
          .Delta = settings.Delta,
          .DurationForOneItem = settings.DurationPerItem};
}

void FrontExposer::EnableRaycastBlocker(bool enable) { raycastBlocker->SetActive(enable); }

// Climbs from the point to the nearest canvas that has a camera of its own. A canvas without one
// is passed over, so a button in a nested canvas gets the camera of the outer one. An empty point,
// or one with no such canvas above it, falls back to the front camera.
Ref<Camera> FrontExposer::CameraOf(const Ref<SceneObject>& point) const {
  for (const SceneObject* object = point.Get(); object; object = object->Parent()) {
    const Ref<Canvas> canvas = object->Get<Canvas>();
    if (canvas && canvas->WorldCamera()) return canvas->WorldCamera();
  }
  return frontCamera;
}

}  // namespace lorvane::hud
