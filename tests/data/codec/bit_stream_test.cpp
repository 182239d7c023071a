/*
 * Checks that bits are written and read from the highest bit down, across byte borders and past
 * the end of the data.
 */
#include "data/codec/bit_stream.h"

#include <gtest/gtest.h>

namespace lorvane::data {
namespace {

TEST(BitStream, PacksFromTheTopBitAndPadsWithZeros) {
  BitStreamWriter writer;
  EXPECT_EQ(writer.Finish(), "");
  // Of 0xF5 the low three bits, 101, are kept. Eight ones follow, giving 10111111 and 11100000.
  writer.Append(0xF5, 3);
  writer.Append(0xFF, 8);
  EXPECT_EQ(writer.Finish(), "\xBF\xE0");
  // Finish emptied the writer, so this value starts on a fresh byte.
  writer.AppendUint32(0x01020304);
  EXPECT_EQ(writer.Finish(), "\x01\x02\x03\x04");
}

TEST(BitStream, WideValuesSurviveAnyAlignment) {
  // Offsets 1 to 8 make the 64 bits start at each possible place within a byte.
  for (int offset = 1; offset <= 8; ++offset) {
    BitStreamWriter writer;
    writer.Append(1, offset);
    writer.AppendUint64(0xFEDCBA9876543211);
    const std::string bytes = writer.Finish();

    BitStreamReader reader(bytes);
    EXPECT_EQ(reader.ReadBits(offset), 1);
    EXPECT_EQ(reader.ReadUint64(), 0xFEDCBA9876543211);
    EXPECT_TRUE(reader.CanRead());
  }
}

TEST(BitStream, BitsPastTheEndReadAsZero) {
  BitStreamReader reader("\xAB");
  EXPECT_EQ(reader.ReadBits(6), 0x2A);
  EXPECT_TRUE(reader.CanRead());
  // Two bits, 11, are left of 0xAB; two zeros fill them up to 1100.
  EXPECT_EQ(reader.ReadBits(4), 0xC);
  EXPECT_FALSE(reader.CanRead());
  EXPECT_EQ(reader.ReadUint32(), 0U);
}

}  // namespace
}  // namespace lorvane::data
