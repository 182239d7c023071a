/*
 * Stores a list of words as Base64 of a header, a 32-bit count and, for each word, a 4-bit length
 * with 6 bits a letter. Decode checks the header, then rebuilds words up to the count or the end
 * of the data.
 */
#include "data/words/coded_word_serializer.h"

#include <algorithm>

#include "data/codec/bit_stream.h"
#include "engine/core/base64.h"
#include "engine/core/log.h"

namespace lorvane::data::CodedWordSerializer {
namespace {

// The magic number, then the version.
constexpr std::string_view Header = "ZUBD\x01";

bool ValidateHeader(BitStreamReader& reader) {
  return std::ranges::all_of(Header, [&](char expected) { return reader.ReadBits(8) == expected; });
}

CodedWord ReadWord(BitStreamReader& reader) {
  CodedWord word;
  for (int left = reader.ReadBits(CodedWord::LengthBits); left > 0; --left) {
    // Adding letter by letter also counts the length and leaves unused bits zero, so the result
    // compares equal to a word that TryPack built from the same codes.
    word = CodedWord::ConcatenateEncodedLetter(word, reader.ReadBits(CodedWord::LetterBits));
  }
  return word;
}

}  // namespace

std::string Encode(std::span<const CodedWord> words) {
  BitStreamWriter writer;
  for (const char byte : Header) writer.Append(static_cast<std::uint8_t>(byte), 8);
  writer.AppendUint32(static_cast<std::uint32_t>(words.size()));
  for (const CodedWord word : words) {
    writer.Append(static_cast<std::uint32_t>(word.Length()), CodedWord::LengthBits);
    // A word of 3 letters takes 4 + 18 = 22 bits instead of 64.
    for (int i = 0; i < word.Length(); ++i) writer.Append(word.CharAt(i), CodedWord::LetterBits);
  }
  return base64::Encode(writer.Finish());
}

CodedWordList Decode(std::string_view text) {
  const std::string bytes = base64::Decode(text).value_or("");
  BitStreamReader reader(bytes);
  if (!ValidateHeader(reader)) {
    log::Error("Could not read Validate WordSetArchiveHeader");
    return {};
  }
  CodedWordList words;
  for (std::uint32_t left = reader.ReadUint32(); left > 0 && !reader.AtEnd(); --left) {
    // A length field of zero gives an empty word, which is dropped and still uses up one of the
    // count.
    if (const CodedWord word = ReadWord(reader); word.Length() > 0) words.push_back(word);
  }
  return words;
}

}  // namespace lorvane::data::CodedWordSerializer
