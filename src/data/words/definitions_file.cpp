/*
 * Keeps a copy of the packaged definitions file among the player's files and reads single records
 * from it. CopyStreamingAssetToPersistant has to succeed before Read can find anything, and both
 * derive the copy's place from the same packaged path. Failures to copy are logged and reported as
 * false, while a record that can't be read becomes the empty definition.
 */
#include "data/words/definitions_file.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/packaged.h"
#include "platform/files.h"

namespace lorvane::data::Definitions {
namespace {

namespace fs = std::filesystem;

// A folder of its own, because making a copy empties it.
constexpr std::string_view CopiesFolder = "definitions";

// Only the file name is kept: "fr/words.bin" is copied to "definitions/words.bin". Packaged files
// must therefore differ in name, not just in folder.
fs::path CopyOf(const fs::path& packagedFile) { return CopiesFolder / packagedFile.filename(); }

bool StaysInsideThePackage(const fs::path& file) {
  // An absolute path would replace the packaged folder when the two are joined, and ".." could
  // climb out of it. A path that ends in a slash names no file.
  return file.is_relative() && file.has_filename() && std::count(file.begin(), file.end(), "..") == 0;
}

void ClearOldFiles(platform::IFiles& files, const fs::path& copy) {
  try {
    // A failure ends the clearing but not the copying, which goes on after the log entry.
    for (const fs::path& file : files.List(CopiesFolder)) files.Delete(file);
  } catch (const std::exception&) {
    log::Info("Clear error at {}", copy.string());
    log::Exception(std::current_exception());
  }
}

Definition ReadRecord(const platform::IFiles& files, const fs::path& copy, Address address) {
  // A word without a definition has length 0 and ends here, with no read.
  if (address.Offset < 0 || address.Len < 1) return {};
  const auto length = static_cast<std::size_t>(address.Len);
  try {
    const std::string record = files.ReadRange(copy, static_cast<std::size_t>(address.Offset), length);
    // A short read means that the address runs past the end of the file, so the partial text is
    // dropped.
    return record.size() == length ? ParseRecord(record) : Definition{};
  } catch (const fs::filesystem_error&) {
    return {};
  }
}

}  // namespace

bool CopyStreamingAssetToPersistant(platform::IFiles& files, const fs::path& packagedFolder,
                                    std::string_view definitionFilePath) {
  const fs::path original = packagedFolder / definitionFilePath;
  const fs::path copy = CopyOf(definitionFilePath);
  try {
    if (!StaysInsideThePackage(definitionFilePath)) throw std::invalid_argument("Not a packaged file");
    // The name alone decides: contents are not compared, so a changed definitions file needs a new
    // name to replace the copy.
    if (files.Exists(copy)) return true;
    ClearOldFiles(files, copy);
    files.Write(copy, ReadWholeFile(original));
    return true;
  } catch (const std::exception&) {
    log::Info("Copy error from {} to {}", original.string(), copy.string());
    log::Exception(std::current_exception());
    return false;
  }
}

Task<Definition> Read(const platform::IFiles& files, std::string_view definitionFilePath, Address address,
                      const CancellationToken& token) {
  // One short record is quicker to read than to hand to another thread.
  return CompletedTask(token.IsCancellationRequested()
                           ? Definition{}
                           : ReadRecord(files, CopyOf(definitionFilePath), address));
}

}  // namespace lorvane::data::Definitions
