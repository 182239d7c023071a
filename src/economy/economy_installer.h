// Binds the store, the shop, the offers and the piggy bank. See docs/shop.md.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::economy {

// For the root: the catalogue.
void ShopStartupInstaller(Container& container);

// For the game scene: all but the piggy bank's buttons.
void ShopInstaller(Container& container);
// Needs the three screens that have a slot for one.
void PiggyBankButtonsInstaller(Container& container);

}  // namespace lorvane::economy
