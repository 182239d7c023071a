/*
 * Exercises reading, writing, migrating and copying files through a service that returns results
 * or defaults where an operation fails. The fixture joins the service to a test system whose file
 * faults can be switched on, and uses one encrypted file throughout. Log entries are drained as
 * they are counted, so each count covers what was logged since the last drain.
 */
#include "foundation/io/io_service.h"

#include <gmock/gmock.h>

#include "support/engine/loop_test.h"
#include "support/foundation/test_system.h"

namespace lorvane {
namespace {

using testing::SizeIs;

int ParseNumber(const std::string& text) { return std::stoi(text); }
std::string WriteNumber(int number) { return std::to_string(number); }
int Fallback() { return -1; }

class IoServiceTest : public LoopTest {
 protected:
  int Migrate() {
    // Converting multiplies by ten, so a migrated value can be told from the old file's raw
    // number: "4" becomes 40.
    const Migration<int> migration{.OldFile = {"old"},
                                   .Convert = [](const std::string& text) { return ParseNumber(text) * 10; },
                                   .Serialize = WriteNumber,
                                   .DeleteOldFile = true};
    return io.SafeReadFileAndConvertIfPresentOrTryOldPathOrDefault(secret, ParseNumber, migration, Fallback);
  }

  TestSystem system;
  IoService io{system.Files, system.Crypto, {"abcdefgh12345678", "12345678abcdefgh"}};
  const DataFile secret{"secret", Encryption::On};
};

TEST_F(IoServiceTest, AnEncryptedFileIsWhatTheOpensslCommandMakes) {
  ASSERT_TRUE(io.SafeWriteText(secret, "crossword").IsOk());
  // The key and vector are fixed, so the same text gives the same file. A change here would mean
  // that files already written can no longer be read.
  EXPECT_EQ(system.Files.Read("secret"), "9n3o0c04U+/n/O6y2AQ+zC==");
  EXPECT_EQ(io.SafeReadText(secret).TryUnwrap(), "crossword");
  EXPECT_EQ(io.DecryptString(io.EncryptString("")), "");
}

TEST_F(IoServiceTest, AMissingOrGarbledFileGivesTheDefaultAndIsLoggedOnlyAsAsked) {
  const auto errorsLogged = [&](FailureLogging logging) {
    EXPECT_EQ(io.SafeReadFileAndConvertIfPresentOrDefault(secret, ParseNumber, Fallback, logging), -1);
    return Log.TakeErrors().size();
  };
  // The two settings are opposites: this one logs a missing file but no other failure, while the
  // default does the reverse.
  const FailureLogging missingOnly{.FileNotFound = true, .OtherFailures = false};
  EXPECT_EQ(errorsLogged(missingOnly), 1U);
  EXPECT_EQ(errorsLogged({}), 0U);
  // Each text fails at its own point: nothing to decrypt, invalid Base64, Base64 too short to be a
  // cipher block, and a properly encrypted word that is not a number.
  for (const std::string& garbage :
       {std::string(), std::string("not Base64!"), std::string("AAAA"), io.EncryptString("word")}) {
    system.Files.Write("secret", garbage);
    EXPECT_EQ(errorsLogged(missingOnly), 0U);
    EXPECT_EQ(errorsLogged({}), 1U);
  }
}

TEST_F(IoServiceTest, NoKindOfFailedWriteTouchesTheOldFile) {
  io.SafeSerializeToStringAndWriteDataToFile(7, WriteNumber, secret);
  const auto throwing = [](int) -> std::string { throw std::runtime_error("no"); };
  EXPECT_TRUE(io.SafeSerializeToStringAndWriteDataToFile(8, throwing, secret).IsErr());
  EXPECT_TRUE(IoService(system.Files, system.Crypto, {"bad", "keys"}).SafeWriteText(secret, "8").IsErr());
  system.Faults.Set("files", "full");
  EXPECT_TRUE(io.SafeWriteText(secret, "8").IsErr());
  // The fault is still set here, but it stops only writes, so the 7 can be read back.
  EXPECT_EQ(io.SafeReadFileAndConvert(secret, ParseNumber).TryUnwrap(), 7);
}

TEST_F(IoServiceTest, MigrationDeletesTheOldFileOnlyOnceTheNewOneIsWritten) {
  system.Files.Write("old", "nonsense");
  // The old text cannot be converted, so the default is returned, and it must not be saved as if
  // it had been migrated.
  EXPECT_EQ(Migrate(), -1);
  EXPECT_FALSE(system.Files.Exists("secret"));

  system.Files.Write("old", "4");
  system.Faults.Set("files", "full");
  // The converted value is returned even though it could not be saved, and the old file stays as
  // the only stored copy.
  EXPECT_EQ(Migrate(), 40);
  EXPECT_TRUE(system.Files.Exists("old"));
  EXPECT_THAT(Log.TakeErrors(), SizeIs(2));

  system.Faults.Set("files", "off");
  EXPECT_EQ(Migrate(), 40);
  EXPECT_FALSE(system.Files.Exists("old"));
  system.Files.Write("old", "9");
  // A second migration would give 90; 40 shows that the new file is preferred once it exists.
  EXPECT_EQ(Migrate(), 40);
}

TEST_F(IoServiceTest, CopyingReplacesOnlyWhenAllowed) {
  EXPECT_TRUE(io.SafeCopyFileIfPresent("from", "to", {}, true).IsErr());
  system.Files.Write("from", "new");
  system.Files.Write("to", "old");
  EXPECT_TRUE(io.SafeCopyFileIfPresent("from", "to", {}, false).IsErr());
  // Covers both refused copies above, so only one of the two is logged.
  EXPECT_THAT(Log.TakeErrors(), SizeIs(1));
  EXPECT_TRUE(io.SafeCopyFileIfPresent("from", "to", {}, true).IsOk());
  EXPECT_EQ(system.Files.Read("to"), "new");
}

}  // namespace
}  // namespace lorvane
