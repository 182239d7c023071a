/*
 * Packs values into a string without aligning them to bytes, and reads them back. Nothing in the
 * bytes marks where a value begins, so the reader must ask for the same widths in the same order
 * as the writer appended them.
 */
#include "data/codec/bit_stream.h"

#include <utility>

namespace lorvane::data {
namespace {

constexpr std::uint64_t LowBits(std::uint64_t value, int count) {
  return value & ((std::uint64_t{1} << count) - 1);
}

}  // namespace

unsigned BitStreamReader::ByteAt(std::size_t index) const {
  return index < bytes_.size() ? static_cast<unsigned char>(bytes_[index]) : 0U;
}

std::uint8_t BitStreamReader::ReadBits(int count) {
  const std::size_t index = position_ / 8;
  const int alreadyRead = static_cast<int>(position_ % 8);
  // Up to 8 bits span two bytes at most. With 6 bits already read and a count of 4, bytes 0x03
  // 0xC0 form 0x03C0, and a shift by 6 leaves 15.
  const unsigned twoBytes = (ByteAt(index) << 8) | ByteAt(index + 1);
  position_ += static_cast<std::size_t>(count);
  return static_cast<std::uint8_t>(LowBits(twoBytes >> (16 - alreadyRead - count), count));
}

std::uint32_t BitStreamReader::ReadUint32() {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = (value << 8) | ReadBits(8);
  return value;
}

std::uint64_t BitStreamReader::ReadUint64() {
  // Read in a statement of its own, because the operands of | may be evaluated in either order.
  const std::uint64_t high = ReadUint32();
  return (high << 32) | ReadUint32();
}

void BitStreamWriter::Append(std::uint32_t value, int count) {
  // At most 7 bits are left from before, so 39 are in use at once. Bits already written stay above
  // them, and the cast to char drops those.
  pending_ = (pending_ << count) | LowBits(value, count);
  pendingBits_ += count;
  while (pendingBits_ >= 8) {
    pendingBits_ -= 8;
    bytes_.push_back(static_cast<char>(pending_ >> pendingBits_));
  }
}

void BitStreamWriter::AppendUint32(std::uint32_t value) { Append(value, 32); }

void BitStreamWriter::AppendUint64(std::uint64_t value) {
  AppendUint32(static_cast<std::uint32_t>(value >> 32));
  AppendUint32(static_cast<std::uint32_t>(value));
}

void BitStreamWriter::Flush() {
  if (pendingBits_ > 0) Append(0, 8 - pendingBits_);
}

std::string BitStreamWriter::Finish() {
  Flush();
  // Leaves the writer empty and on a byte boundary, ready for another record.
  return std::exchange(bytes_, {});
}

}  // namespace lorvane::data
