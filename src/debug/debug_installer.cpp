/*
 * Fills two containers with the debug side of the game. The first installer binds plain values,
 * and the second binds the option groups, the controller that collects them and the console.
 */
#include "debug/debug_installer.h"

#include "contracts/session/debug_settings.h"
#include "debug/console/debug_console.h"
#include "debug/options/avatar_options.h"
#include "debug/options/debug_options_controller.h"
#include "debug/options/device_options.h"
#include "debug/options/general_options.h"
#include "debug/options/look_options.h"
#include "debug/options/panel_values.h"
#include "debug/options/progress_options.h"
#include "debug/options/shop_options.h"
#include "debug/options/system_options.h"
#include "debug/options/team_options.h"
#include "debug/options/tournament_options.h"
#include "foundation/binding.h"

namespace lorvane::debug {
namespace {

// The fold over the comma operator binds from left to right, so the order of the template
// arguments is the order of binding. Each group is named both as itself and as IOptionGroup, the
// type that DebugOptionsController gathers.
template <class... Groups>
void BindOptionGroups(Container& container) {
  (container.Bind<Groups, Groups, IOptionGroup>(), ...);
}

}  // namespace

void DebugSettingsInstaller(Container& container) {
  // The options keep references to fields of this value and the next, so both must outlive the
  // option list.
  container.BindValue(contracts::DebugSettings());
  container.BindValue(PanelValues());
}

void DebugInstaller(Container& container) {
  // In the order in which the console lists them.
  BindOptionGroups<GeneralOptions, TournamentOptions, TeamOptions, AvatarOptions, ProgressOptions,
                   ShopOptions, SystemOptions, LookOptions, DeviceOptions>(container);
  BindController<DebugOptionsController>(container);
  BindController<DebugConsole>(container);
}

}  // namespace lorvane::debug
