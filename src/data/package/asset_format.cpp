/*
 * Turns word lists, level counts and puzzle groups into bytes and back. Each asset starts from a
 * tag of its own, and its fields follow in a fixed order with no names, so a decoder must read
 * exactly what its encoder wrote, in the same order and with the same types. Groups are nested: a
 * group holds puzzles, a puzzle holds words, and each level has its own pair of helpers.
 */
#include "data/package/asset_format.h"

#include "data/codec/byte_stream.h"
#include "data/puzzle/level_design_data.h"
#include "data/puzzle/puzzle_group.h"
#include "data/words/corpus_data.h"

namespace lorvane::data {
namespace {

constexpr std::string_view WordListTag = "LVW1";
constexpr std::string_view LevelDesignTag = "LVD1";
constexpr std::string_view PuzzleGroupTag = "LVG1";

// Stored by name, so the numbers behind the enum can change without altering the stored form.
void WriteLanguage(ByteWriter& writer, Language language) { writer.WriteText(LanguageName(language)); }

Language ReadLanguage(ByteReader& reader) {
  const auto language = TryParseLanguage(reader.ReadText());
  if (!language) throw FormatError("Packaged data names an unknown language");
  return *language;
}

void WriteWord(ByteWriter& writer, const PuzzleData::Word& word) {
  writer.Write(word.x);
  writer.Write(word.y);
  writer.WriteFlag(word.isHorizontal);
  writer.WriteFlag(word.isBounty);
  writer.Write(word.codedWord);
}

// The writer takes each number's type from the field, while the types are spelled out here; a
// field that changes its type needs the same change in this function.
PuzzleData::Word ReadWord(ByteReader& reader, Language language) {
  PuzzleData::Word word;
  word.x = reader.Read<std::uint8_t>();
  word.y = reader.Read<std::uint8_t>();
  word.isHorizontal = reader.ReadFlag();
  word.isBounty = reader.ReadFlag();
  word.codedWord = reader.Read<std::uint64_t>();
  // Checked before the next line spells the word, so that only a coded word that fits the language
  // is turned into text.
  if (!word.CodedWord().IsSpelledIn(language)) throw FormatError("A packaged puzzle has a damaged word");
  word.word = word.CodedWord().GetWord(language);
  return word;
}

void WritePuzzle(ByteWriter& writer, const PuzzleData& puzzle) {
  writer.Write(puzzle.hash);
  writer.Write(puzzle.width);
  writer.Write(puzzle.height);
  // The language goes ahead of the words because ReadWord needs it to check and spell them.
  WriteLanguage(writer, puzzle.language);
  writer.WriteCount(puzzle.codedWords.size());
  for (const auto& word : puzzle.codedWords) WriteWord(writer, word);
}

PuzzleData ReadPuzzle(ByteReader& reader) {
  PuzzleData puzzle;
  puzzle.hash = reader.Read<std::uint64_t>();
  puzzle.width = reader.Read<std::uint8_t>();
  puzzle.height = reader.Read<std::uint8_t>();
  puzzle.language = ReadLanguage(reader);
  // The stored count sizes the list, and the loop then fills it in place; a count of zero leaves
  // it empty.
  puzzle.codedWords.resize(reader.ReadCount());
  for (auto& word : puzzle.codedWords) word = ReadWord(reader, puzzle.language);
  return puzzle;
}

}  // namespace

std::string EncodeAsset(const CorpusDataWithBaseWords& wordList) {
  ByteWriter writer(WordListTag);
  writer.WriteArray(wordList.words);
  writer.WriteArray(wordList.baseWordsAddress);
  writer.WriteArray(wordList.baseWordsLen);
  WriteLanguage(writer, wordList.language);
  writer.WriteText(wordList.filePath);
  return writer.Finish();
}

template <>
CorpusDataWithBaseWords DecodeAsset(std::string_view bytes) {
  ByteReader reader(bytes, WordListTag);
  // The values in a braced list are evaluated from left to right, so these reads follow the order
  // in which the encoder wrote. In a call with ordinary arguments that order would not be
  // guaranteed.
  return {.words = reader.ReadArray<std::uint64_t>(),
          .baseWordsAddress = reader.ReadArray<std::int64_t>(),
          .baseWordsLen = reader.ReadArray<std::int32_t>(),
          .language = ReadLanguage(reader),
          .filePath = std::string(reader.ReadText())};
}

std::string EncodeAsset(const LevelDesignData& levelDesign) {
  ByteWriter writer(LevelDesignTag);
  writer.Write(levelDesign.nbLevel);
  writer.Write(levelDesign.nbDailyLevel);
  return writer.Finish();
}

template <>
LevelDesignData DecodeAsset(std::string_view bytes) {
  ByteReader reader(bytes, LevelDesignTag);
  return {.nbLevel = reader.Read<std::int32_t>(), .nbDailyLevel = reader.Read<std::int32_t>()};
}

std::string EncodeAsset(const PuzzleGroup& group) {
  ByteWriter writer(PuzzleGroupTag);
  writer.WriteCount(group.Datas.size());
  for (const auto& puzzle : group.Datas) WritePuzzle(writer, puzzle);
  // These two follow the puzzles, so they can be read only after the whole list has been.
  writer.Write(group.StartIndex);
  writer.WriteFlag(group.IsDaily);
  return writer.Finish();
}

template <>
PuzzleGroup DecodeAsset(std::string_view bytes) {
  ByteReader reader(bytes, PuzzleGroupTag);
  PuzzleGroup group;
  group.Datas.resize(reader.ReadCount());
  for (auto& puzzle : group.Datas) puzzle = ReadPuzzle(reader);
  group.StartIndex = reader.Read<std::int32_t>();
  group.IsDaily = reader.ReadFlag();
  return group;
}

}  // namespace lorvane::data
