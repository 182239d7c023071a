/*
 * Finds a package's file under the prefix and reads it whole through zlib, which passes
 * uncompressed files through unchanged.
 */
#include "content/sources/system_sources.h"

#include <array>
#include <memory>
#include <utility>

#include <fmt/format.h>
#include <zlib.h>

#include "content/content_error.h"

namespace lorvane::content {
namespace {

std::string ReadUnzipped(const std::filesystem::path& path) {
  constexpr unsigned ChunkSize = 1 << 16;
  const std::unique_ptr<gzFile_s, decltype(&gzclose)> file(gzopen(path.c_str(), "rb"), &gzclose);
  std::string text;
  std::array<char, ChunkSize> chunk{};
  // Starts as an error, so a file that gzopen could not open is reported below.
  int status = Z_ERRNO;
  if (file) {
    // gzread returns 0 at the end and -1 on failure; both stop the loop, and gzerror then tells
    // them apart.
    for (int count = 0; (count = gzread(file.get(), chunk.data(), ChunkSize)) > 0;) {
      text.append(chunk.data(), static_cast<std::size_t>(count));
    }
    gzerror(file.get(), &status);
  }
  if (status != Z_OK) throw ContentError(fmt::format("cannot read {}", path.string()));
  return text;
}

}  // namespace

SystemSources::SystemSources(std::filesystem::path prefix) : prefix_(std::move(prefix)) {}

std::string SystemSources::Read(std::string_view package, const std::filesystem::path& file) const {
  // An absolute `file` would replace the prefix.
  const auto path = prefix_ / file;
  if (!std::filesystem::exists(path)) {
    throw ContentError(fmt::format("{} is missing: install the package {}", path.string(), package));
  }
  return ReadUnzipped(path);
}

}  // namespace lorvane::content
