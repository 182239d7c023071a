/*
 * Implements the text, count and flag parts of the packaged format on top of the number templates
 * in the header. The reader moves through its input by Take, which checks the size before it
 * advances. The texts it returns are views into that input, which must outlive them.
 */
#include "data/codec/byte_stream.h"

#include <fmt/format.h>

namespace lorvane::data {
namespace {

constexpr int GroupBits = 7;
constexpr int MaxGroups = 5;
constexpr std::uint8_t MoreGroups = 1 << GroupBits;

}  // namespace

void ByteWriter::WriteFlag(bool value) { Write<std::uint8_t>(value ? 1 : 0); }

void ByteWriter::WriteCount(std::size_t count) { Write(static_cast<std::uint32_t>(count)); }

void ByteWriter::WriteText(std::string_view text) {
  WriteCount(text.size());
  bytes_.append(text);
}

void ByteWriter::WriteShortText(std::string_view text) {
  std::size_t length = text.size();
  // The lowest seven bits go first, and the high bit says that more follow. A length of 300 is
  // written as 172, 2.
  for (; length >= MoreGroups; length >>= GroupBits) Write(static_cast<std::uint8_t>(length | MoreGroups));
  Write(static_cast<std::uint8_t>(length));
  bytes_.append(text);
}

ByteReader::ByteReader(std::string_view bytes, std::string_view tag) : rest_(bytes) {
  if (!rest_.starts_with(tag)) throw FormatError(fmt::format("Packaged data does not start with '{}'", tag));
  rest_.remove_prefix(tag.size());
}

bool ByteReader::ReadFlag() { return Read<std::uint8_t>() != 0; }

std::size_t ByteReader::ReadCount() {
  const std::size_t count = Read<std::uint32_t>();
  // Each item takes at least one byte, so a larger count must be wrong. Refusing it here keeps a
  // damaged file from causing a huge allocation.
  if (count > rest_.size()) throw FormatError("Packaged data counts more items than it holds");
  return count;
}

std::string_view ByteReader::ReadText() { return Take(ReadCount()); }

std::string_view ByteReader::ReadShortText() {
  std::uint64_t length = 0;
  for (int group = 0; group < MaxGroups; ++group) {
    const std::uint64_t byte = Read<std::uint8_t>();
    // Undoes the grouping: 172, 2 gives 44 + (2 << 7) = 300.
    length |= (byte % MoreGroups) << (group * GroupBits);
    if (byte < MoreGroups) return Take(length);
  }
  // The fifth byte still announced another group.
  throw FormatError("The length of a text does not end");
}

std::string_view ByteReader::Take(std::size_t size) {
  if (size > rest_.size()) throw FormatError("Packaged data is cut short");
  const std::string_view taken = rest_.substr(0, size);
  rest_.remove_prefix(size);
  return taken;
}

}  // namespace lorvane::data
