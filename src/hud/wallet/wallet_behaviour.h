// The on-screen counter of one currency.
#pragma once

#include "contracts/currency/currency_type.h"
#include "engine/scene/component.h"
#include "engine/text/localized_string.h"
#include "hud/flights/flight.h"
#include "hud/wallet/rolling_number.h"
#include "presentation/animation/playable_asset_data.h"

namespace lorvane::inline engine {
class Image;
class Label;
}  // namespace lorvane::inline engine

namespace lorvane::data {
class UserData;
}

namespace lorvane::contracts {
class ICollectionGauges;
class ICurrencyUpdateStream;
}  // namespace lorvane::contracts

namespace lorvane::presentation {
class IAnimateAddCurrencyStream;
}

namespace lorvane::hud {

class CurrenciesCurrentValueController;
class WordGameEventManager;

class WalletBehaviour final : public Component {
 public:
  struct Settings {
    contracts::CurrencyType Currency = contracts::CurrencyType::Coins;
    Ref<Label> Value;
    Ref<Image> Icon;
    // With the value as its argument. Without one, the bare figure shows.
    LocalizedString Wording;
    // With both, the counter holds a credit back until its flight lands. Otherwise it rolls at once.
    presentation::PlayableAssetData BumpOn;
    presentation::PlayableAssetData BumpOff;
  };

  explicit WalletBehaviour(Settings settings) : settings_(std::move(settings)) {}

  const Ref<Label>& ValueLabel() const { return settings_.Value; }
  FlightDestination Destination() const;

  // For a popup that shows a credit already made: waits at the balance before it, until a flight lands.
  void InitFakeAnim(int currentAmount);

 private:
  void OnInjected() override;
  bool IsAnimated() const { return settings_.BumpOn && settings_.BumpOff; }
  void FollowEventTheme();
  void FollowUpdates();
  void FollowFlights();
  void WriteValue() const;
  int CollectionStack() const;

  Inject<contracts::ICurrencyUpdateStream> updates_{*this};
  Inject<presentation::IAnimateAddCurrencyStream> flights_{*this};
  Inject<CurrenciesCurrentValueController> wallet_{*this};
  Inject<WordGameEventManager> events_{*this};
  Inject<data::UserData> userData_{*this};
  InjectOptional<contracts::ICollectionGauges> collection_{*this};

  Settings settings_;
  RollingNumber number_;
  bool bumped_ = false;
};

}  // namespace lorvane::hud
