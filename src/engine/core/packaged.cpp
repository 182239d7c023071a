/*
 * Locates the installed data from the running executable, not the working directory, and turns its
 * files into bytes, JSON readers or one merged object. JSON is read whole by ReadWholeFile and
 * then given to JsonReader::Parse together with its path.
 */
#include "engine/core/packaged.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <set>

#include <fmt/format.h>

namespace lorvane::inline engine {
namespace fs = std::filesystem;

fs::path PackagedFolder() {
  // The first parent_path drops the file name, the second its folder: /opt/x/bin/game gives
  // /opt/x/share/lorvane.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "lorvane";
}

std::string ReadWholeFile(const fs::path& file) {
  // Reads errno when called, so it must run before another library call can overwrite it.
  const auto failure = [&] {
    return fs::filesystem_error("cannot read", file, {errno, std::generic_category()});
  };
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rbe"), &std::fclose);
  if (!stream) throw failure();

  std::string bytes;
  std::array<char, 65536> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get())) {
    bytes.append(block.data(), count);
  }
  // A count of zero means the end or a failure; ferror tells which.
  if (std::ferror(stream.get())) throw failure();
  return bytes;
}

JsonReader LoadPackagedJson(const fs::path& relativePath) {
  return JsonReader::Parse(ReadWholeFile(PackagedFolder() / relativePath), relativePath.string());
}

JsonReader LoadConfig(std::string_view name) { return LoadPackagedJson(fmt::format("config/{}.json", name)); }

Json LoadMergedJson(const fs::path& folder) {
  // Sorted, since directory_iterator has no fixed order, so a conflict is reported for the later
  // path.
  std::set<fs::path> files;
  if (fs::exists(folder)) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".json") files.insert(entry.path());
    }
  }

  Json merged = Json::Object{};
  for (const fs::path& file : files) {
    for (const auto& [key, member] : JsonReader::Parse(ReadWholeFile(file), file.string()).Members()) {
      const Json* earlier = merged.Find(key);
      if (earlier && *earlier != member.Value()) member.Fail("another file gives it a different value");
      merged.Set(key, member.Value());
    }
  }
  return merged;
}

}  // namespace lorvane::inline engine
