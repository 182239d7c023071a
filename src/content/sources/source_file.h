// Reading the files that the content is made from.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lorvane::content {

// The whole file, decompressed if it is gzipped. Throws ContentError when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// The dictionaries and thesauri that the system's packages install.
class SystemSources {
 public:
  // `prefix` is the folder that holds `share/` and `lib/`.
  explicit SystemSources(std::filesystem::path prefix);

  // Throws a ContentError that names the package to install when the file is missing.
  std::string Read(std::string_view package, const std::filesystem::path& file) const;

 private:
  std::filesystem::path prefix_;
};

}  // namespace lorvane::content
