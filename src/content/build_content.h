// Makes and validates the content of several languages side by side.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "content/package/language_content.h"

namespace lorvane::content {

struct BuildOptions {
  // Holds the `share/` and `lib/` of the source packages.
  std::filesystem::path SystemPrefix = "/usr";
  // Our own lists: assets/words.
  std::filesystem::path ListsFolder;
  // Changes how long it takes and nothing else.
  unsigned Threads = 1;
};

// In the order asked for. Throws ContentError when a source is missing or a puzzle breaks a rule.
std::vector<LanguageContent> BuildContent(std::span<const data::Language> languages,
                                          const BuildOptions& options);

}  // namespace lorvane::content
