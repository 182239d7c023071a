// The kinds of thing that the shop sells.
#pragma once

namespace lorvane::contracts {

enum class ProductItemType { Coins, Hint, HintCell, StopAds, PiggyBank, WateringCan };

}  // namespace lorvane::contracts
