/*
 * Makes the folder, opens the file for appending and returns a function that writes entries to it.
 */
#include "desktop/system/journal_file.h"

#include <fstream>
#include <memory>
#include <stdexcept>

namespace lorvane::desktop {

platform::Journal::Sink JournalFile(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  // Shared, so that the lambda can be copied although a stream cannot.
  auto stream = std::make_shared<std::ofstream>(file, std::ios::app);
  if (!*stream) throw std::runtime_error("Cannot open " + file.string());
  return [stream](const Json& entry) { *stream << entry.Dump() << '\n' << std::flush; };
}

}  // namespace lorvane::desktop
