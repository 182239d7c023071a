/*
 * Builds the ports from the options and binds them to a container by reference.
 */
#include "desktop/system/system.h"

#include "engine/core/container.h"

namespace lorvane::desktop {

// Members are made in the order the struct declares them, whatever this list says: Files needs
// Faults, and Preferences and Settings need Files.
System::System(IClock& clock, SystemOptions options)
    : Clock(clock),
      Journal(clock, std::move(options.JournalSink)),
      Files(std::move(options.DataFolder), Faults, options.Flush),
      Preferences(Files),
      Settings(Settings::Load(Settings::Packaged(), Files)) {}

void System::Install(Container& container) {
  container.BindReference(Clock);
  container.BindReference(Faults);
  container.BindReference(Journal);
  container.BindReference<platform::IFiles>(Files);
  container.BindReference<platform::IPreferences>(Preferences);
  container.BindReference<platform::ICrypto>(Crypto);
  container.BindReference(Settings);
}

}  // namespace lorvane::desktop
