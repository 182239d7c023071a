/*
 * Pins the byte layout of a stored game save and what decoding makes of short, old or damaged
 * records. The fixture holds one save and its expected bytes side by side; tests cut or alter
 * those bytes and decode the result.
 */
#include "data/save/game_save_serializer.h"

#include <gtest/gtest.h>

#include "engine/core/base64.h"
#include "support/engine/loop_test.h"

namespace lorvane::data {
namespace {

using namespace std::string_literals;

class SavedRecord : public LoopTest {
 protected:
  static constexpr auto Slot = GameSaveType::ExpertMainLevel;
  // The fields before the date take 4 + 8 + 7 + 7 + 5 + 12 + 6 + 6 + 6 = 61 bytes.
  static constexpr std::size_t DateOffset = 61;

  SavedRecord() {
    Save.UsedRewardedHint = true;
    Save.WateringCanUsed = 3;
  }

  GameSave Decode(const std::string& bytes) const {
    return GameSaveSerializer::Decode(base64::Encode(bytes), Slot, Today);
  }

  const DateTime Today{2030, 5, 6};
  // What an unusable record yields: the requested slot and date, with hash 0 and no progress.
  const GameSave Fresh{Slot, Today, 0};
  GameSave Save{Slot,
                {2022, 1, 1},
                0x0102030405060708,
                {.Hints = {{3, {1, 2}}},
                 .Previews = {{6, {4, 5}}},
                 .DiscoveredWords = {7},
                 .DiscoveredBonusWords = {CodedWord(0x0400000000000001)},
                 .BountyCells = {{8, 9}},
                 .IncentiveCells = {{10, 11}},
                 .DiscoveredCells = {{12, 13}},
                 .CollectedIncentivesCount = 2}};
  // Numbers are big-endian and each list follows its four-byte count. The final "s" keeps the zero
  // bytes, which would otherwise end the string. The last five bytes are one flag bit and a 32-bit
  // 3, so the number straddles byte borders.
  std::string Record =
      "\0\0\0\4"                  // version
      "\1\2\3\4\5\6\7\x08"        // hash
      "\0\0\0\1\1\2\3"            // hints
      "\0\0\0\1\4\5\6"            // previews
      "\0\0\0\1\7"                // words
      "\0\0\0\1\4\0\0\0\0\0\0\1"  // bonus words
      "\0\0\0\1\x08\x09"          // bounty cells
      "\0\0\0\1\x0A\x0B"          // incentive cells
      "\0\0\0\1\x0C\x0D"          // discovered cells
      "\x80\0\0\0\0\0\x4A\x31"    // day 18993
      "\0\0\0\2"                  // incentives
      "\x80\0\0\1\x80"s;          // the rewarded hint's bit, then the cans
};

TEST_F(SavedRecord, KeepsItsStoredLayout) {
  EXPECT_EQ(base64::Decode(GameSaveSerializer::Encode(Save)), Record);
  EXPECT_EQ(Decode(Record), Save);
}

TEST_F(SavedRecord, ARecordCutShortGivesWhatItHolds) {
  Save.UsedRewardedHint = false;
  Save.WateringCanUsed = 0;
  // Without its last five bytes the record lacks the flag and the cans, which read as false and 0.
  EXPECT_EQ(Decode(Record.substr(0, Record.size() - 5)), Save);
  // Nineteen bytes hold version, hash and hints; the missing date becomes the requested one.
  EXPECT_EQ(Decode(Record.substr(0, 19)), GameSave(Slot, Today, Save.PuzzleHash, {.Hints = Save.Hints()}));
}

TEST_F(SavedRecord, ACountIsTrustedNoFurtherThanTheData) {
  // Overwrites the count of hints, which follows the 4 bytes of version and 8 of hash. A hint
  // takes three bytes, which bounds how many the record can hold.
  Record.replace(12, 4, "\xFF\xFF\xFF\xFF");
  EXPECT_LE(Decode(Record).Hints().size(), Record.size() / 3);
}

TEST_F(SavedRecord, AnOlderVersionIsDiscardedQuietly) {
  Record[3] = 3;
  EXPECT_EQ(Decode(Record), Fresh);
}

TEST_F(SavedRecord, DamageIsLoggedAndGivesAFreshSave) {
  EXPECT_EQ(GameSaveSerializer::Decode("not Base64!", Slot, Today), Fresh);
  // Adds 16,777,216 days to the date, some 46,000 years, which is rejected as damage.
  Record[DateOffset + 4] = 1;
  EXPECT_EQ(Decode(Record), Fresh);
  EXPECT_EQ(Log.TakeErrors().size(), 2U);
}

}  // namespace
}  // namespace lorvane::data
