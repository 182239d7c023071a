// Turns finished content into the files that the game reads.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>

#include "content/package/language_content.h"

namespace lorvane::content {

// Each file's bytes, by its path among the packaged files.
using PackageFiles = std::map<std::string, std::string>;

PackageFiles EncodePackage(std::span<const LanguageContent> languages);

// Throws ContentError when a file cannot be written.
void WritePackage(const PackageFiles& files, const std::filesystem::path& folder);

}  // namespace lorvane::content
