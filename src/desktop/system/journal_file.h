// Keeps the journal in a file, one line of JSON for each entry.
#pragma once

#include <filesystem>

#include "platform/journal.h"

namespace lorvane::desktop {

// Appends to the file, and flushes each line so that a script can read it while the game runs.
platform::Journal::Sink JournalFile(const std::filesystem::path& file);

}  // namespace lorvane::desktop
