// The dictionaries and thesauri that the system's packages install.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lorvane::content {

class SystemSources {
 public:
  // `prefix` is the folder that holds `share/` and `lib/`.
  explicit SystemSources(std::filesystem::path prefix);

  // Decompresses a gzipped file. Throws a ContentError that names the package to install when the file is
  // missing.
  std::string Read(std::string_view package, const std::filesystem::path& file) const;

 private:
  std::filesystem::path prefix_;
};

}  // namespace lorvane::content
