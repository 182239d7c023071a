// The desktop's ports that show nothing, and the settings, made for one data folder.
#pragma once

#include <filesystem>

#include "desktop/system/disk_files.h"
#include "desktop/system/file_preferences.h"
#include "desktop/system/openssl_crypto.h"
#include "engine/core/clock.h"
#include "foundation/settings/settings.h"
#include "platform/faults.h"
#include "platform/journal.h"

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::desktop {

struct SystemOptions {
  std::filesystem::path DataFolder;
  DiskFiles::Flush Flush = DiskFiles::Flush::ToDisk;
  platform::Journal::Sink JournalSink;
};

// Must outlive the containers it is installed in.
struct System {
  System(IClock& clock, SystemOptions options);

  // Binds the members under their ports: IClock, Faults, Journal, IFiles, IPreferences, ICrypto, Settings.
  void Install(Container& container);

  IClock& Clock;
  platform::Faults Faults;
  platform::Journal Journal;
  DiskFiles Files;
  FilePreferences Preferences;
  OpenSslCrypto Crypto;
  foundation::Settings Settings;
};

}  // namespace lorvane::desktop
