/*
 * Registers a factory for the front layer, the controller that wallet counters ask for balances,
 * and the two currency streams. Each stream is bound under its interface as well, so that its
 * users need not know the class behind it. The front layer gets its own "Front" object under the
 * scene root.
 */
#include "hud/wallet/currencies_installer.h"

#include "engine/assets/pictures.h"
#include "engine/core/packaged.h"
#include "engine/scene/scene.h"
#include "foundation/binding.h"
#include "hud/flights/animate_add_currency_stream.h"
#include "hud/flights/front_exposer.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "hud/wallet/soft_currency_stream.h"

namespace lorvane::hud {

void CurrenciesInstaller(Container& container) {
  container.BindFactory<FrontExposer>([](Container& services) {
    return std::make_shared<FrontExposer>(services.Resolve<Scene>().Root().AddChild("Front"),
                                          services.Resolve<Pictures>(), LoadConfig("flights"));
  });
  BindController<CurrenciesCurrentValueController>(container);
  BindStream<AnimateAddCurrencyStream, presentation::IAnimateAddCurrencyStream>(container);
  BindStream<SoftCurrencyStream, ISoftCurrencyStream>(container);
}

}  // namespace lorvane::hud
