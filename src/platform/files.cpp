/*
 * Strips an editor's mark from what Read returns, and tells a missing file from other failures.
 */
#include "platform/files.h"

namespace lorvane::platform {

std::string IFiles::ReadText(const std::filesystem::path& file) const {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  std::string text = Read(file);
  if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
  return text;
}

bool IsFileNotFound(const std::exception_ptr& error) {
  try {
    // Rethrowing is how the pointer's type is examined, so the pointer must not be null.
    std::rethrow_exception(error);
  } catch (const std::filesystem::filesystem_error& failure) {
    return failure.code() == std::errc::no_such_file_or_directory;
  } catch (...) {
    return false;
  }
}

}  // namespace lorvane::platform
