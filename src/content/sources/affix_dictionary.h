// Expands a spell checker's roots and suffix rules into every inflected spelling.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::content {

// Undoes the prefix compression of a `.cwl` word list: one "root/FLAGS" entry for each element.
std::vector<std::string> UnpackRoots(std::string_view packed);

// The roots and what their suffixes make of them, up to `maxLength` letters. Takes Latin-1, gives UTF-8.
// Prefixes are left out: they make elisions ("dell'acqua") and words too long for a rack.
std::vector<std::string> ExpandRoots(const std::vector<std::string>& roots, std::string_view affixRules,
                                     std::size_t maxLength);

}  // namespace lorvane::content
