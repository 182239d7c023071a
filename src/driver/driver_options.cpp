/*
 * Looks up a debug option by name in the current scene's container and writes, runs and reads it.
 */
#include "debug/options/debug_options_controller.h"
#include "driver/driver.h"

namespace lorvane::driver {

std::string Driver::Option(std::string_view name, std::optional<std::string_view> value) {
  const debug::Option* option = Services().Resolve<debug::DebugOptionsController>().Options().Find(name);
  if (!option) throw DriverError(fmt::format("There is no option {}", name));
  // An option without a writer refuses a value, as does one whose writer returns false; neither is
  // then run.
  if (value && !(option->Write && option->Write(*value)))
    throw DriverError(
        fmt::format("The {} option {} cannot be set to {}", NameOf(option->What), name, *value));
  if (option->Run) option->Run();
  return option->Read ? option->Read() : "";
}

}  // namespace lorvane::driver
