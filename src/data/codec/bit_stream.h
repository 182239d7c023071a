// Reads and writes values bit by bit, most significant bit first, for the records kept in the profile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lorvane::data {

// Bits past the end of the input read as zero, and turn CanRead() off.
class BitStreamReader {
 public:
  explicit BitStreamReader(std::string_view bytes) : bytes_(bytes) {}

  // `count` is 1 to 8.
  std::uint8_t ReadBits(int count);
  std::uint32_t ReadUint32();
  std::uint64_t ReadUint64();

  // True until a read has run past the end.
  bool CanRead() const { return position_ <= bytes_.size() * 8; }
  bool AtEnd() const { return position_ >= bytes_.size() * 8; }

 private:
  unsigned ByteAt(std::size_t index) const;

  std::string_view bytes_;
  std::size_t position_ = 0;  // in bits
};

class BitStreamWriter {
 public:
  // Writes the low `count` bits of `value`; `count` is 1 to 32.
  void Append(std::uint32_t value, int count);
  void AppendUint32(std::uint32_t value);
  void AppendUint64(std::uint64_t value);

  // Completes a partly filled byte with zero bits.
  void Flush();
  // Flushes, and hands over everything written.
  std::string Finish();

 private:
  std::string bytes_;
  std::uint64_t pending_ = 0;
  int pendingBits_ = 0;
};

}  // namespace lorvane::data
