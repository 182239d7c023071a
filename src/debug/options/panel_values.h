// What has been typed and chosen in the debug console. It outlasts the scenes, but is never saved.
#pragma once

#include <string>

#include "contracts/events/event_data.h"
#include "navigation/popups/popup_kind.h"

namespace lorvane::debug {

enum class ShopProductCategory { Bundles, Products, SpecialOffers, WateringCanProducts, StopAds, PiggyBank };
enum class HomeBackgroundThemeOption {
  Auto,
  Default,
  Spring,
  Autumn,
  Winter,
  Halloween,
  Christmas,
  November,
  September,
  July
};

struct PanelValues {
  std::string SimpleMessage;
  contracts::WordGameEventType EventType = contracts::WordGameEventType::Collection;
  contracts::WordGameEventTheme EventTheme = contracts::WordGameEventTheme::Default;
  bool AnimateBonusWordCountChange = false;
  ShopProductCategory ProductCategory = ShopProductCategory::Bundles;
  int ProductNumber = 0;
  bool OwnsStopAds = false;
  navigation::PopupFlowEntityId PopupToDisplay = navigation::PopupFlowEntityId::None;
  HomeBackgroundThemeOption HomeBackgroundTheme = HomeBackgroundThemeOption::Auto;
};

}  // namespace lorvane::debug
