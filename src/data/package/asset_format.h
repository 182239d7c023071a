// The stored form of the data assets: the content tool encodes them, the game decodes them.
#pragma once

#include <string>
#include <string_view>

namespace lorvane::data {

struct CorpusDataWithBaseWords;
struct LevelDesignData;
struct PuzzleGroup;

std::string EncodeAsset(const CorpusDataWithBaseWords& wordList);
std::string EncodeAsset(const LevelDesignData& levelDesign);
// A word's text is not stored: decoding spells it from its coded word.
std::string EncodeAsset(const PuzzleGroup& group);

// Throws FormatError when the bytes are not a sound asset of that type.
template <class Asset>
Asset DecodeAsset(std::string_view bytes);

template <>
CorpusDataWithBaseWords DecodeAsset(std::string_view bytes);
template <>
LevelDesignData DecodeAsset(std::string_view bytes);
template <>
PuzzleGroup DecodeAsset(std::string_view bytes);

}  // namespace lorvane::data
