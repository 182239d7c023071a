// The game's own files.
#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::platform {

enum class FileAccess { Default, OwnerOnly };

// A relative path starts at the data folder. Failures throw std::filesystem::filesystem_error.
class IFiles {
 public:
  virtual ~IFiles() = default;

  virtual const std::filesystem::path& DataFolder() const = 0;

  virtual bool Exists(const std::filesystem::path& file) const = 0;
  virtual std::string Read(const std::filesystem::path& file) const = 0;
  // Fewer bytes when the file ends first.
  virtual std::string ReadRange(const std::filesystem::path& file, std::size_t offset,
                                std::size_t count) const = 0;
  // The full paths of a folder's files, sorted; none when there is no such folder.
  virtual std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const = 0;

  // All or nothing: after a failure or a crash the file is as it was. Missing folders are made.
  virtual void Write(const std::filesystem::path& file, std::string_view bytes,
                     FileAccess access = FileAccess::Default) = 0;
  // Replaces whatever has the new name.
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // A file that is not there counts as deleted.
  virtual void Delete(const std::filesystem::path& file) = 0;

  // The file without the byte-order mark that an editor may have put at its start.
  std::string ReadText(const std::filesystem::path& file) const;
};

bool IsFileNotFound(const std::exception_ptr& error);

}  // namespace lorvane::platform
