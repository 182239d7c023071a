// Binds the wallet, and the front layer in which currency flies.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::hud {

void CurrenciesInstaller(Container& container);

}  // namespace lorvane::hud
