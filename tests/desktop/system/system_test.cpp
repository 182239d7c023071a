/*
 * Checks files, preferences, crypto and the choice of the data folder. The fixture's TestSystem
 * offers a folder, the files in it and a switch for faults, so a test can make writes fail by name
 * and then see what is left. A second FilePreferences over the same files stands for the next
 * start of the program.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "desktop/system/data_folder.h"
#include "support/engine/loop_test.h"
#include "support/foundation/test_system.h"

namespace lorvane::desktop {
namespace {

namespace fs = std::filesystem;
using platform::ToHex;
using testing::ElementsAre;
using testing::SizeIs;

class DesktopSystem : public LoopTest {
 protected:
  TestSystem system;
};

TEST_F(DesktopSystem, AFailedWriteLeavesTheOldFileAndNoDraft) {
  DiskFiles files(system.Folder.Path(), system.Faults);
  files.Write("deep/down/save", "old");
  system.Faults.Set("files", "full");
  EXPECT_THROW(files.Write("deep/down/save", "new"), fs::filesystem_error);
  EXPECT_EQ(files.Read("deep/down/save"), "old");
  // A draft left by the failed write would show up in this listing beside the save.
  EXPECT_THAT(files.List("deep/down"), ElementsAre(system.Folder.Path() / "deep/down/save"));
}

TEST_F(DesktopSystem, ReadsRangesUpToTheEndAndTextWithoutItsMark) {
  system.Files.Write("text", "\xEF\xBB\xBFwords");
  EXPECT_EQ(system.Files.ReadText("text"), "words");
  // Ranges count stored bytes, mark included: the mark fills 0 to 2 and the w is at 3, so offset 4
  // gives "or". A count of SIZE_MAX must not overflow when it meets the offset.
  EXPECT_EQ(system.Files.ReadRange("text", 4, 2), "or");
  EXPECT_EQ(system.Files.ReadRange("text", 6, SIZE_MAX), "ds");
  EXPECT_EQ(system.Files.ReadRange("text", 99, 1), "");
  EXPECT_THROW(system.Files.Read("."), fs::filesystem_error);
}

TEST_F(DesktopSystem, PreferencesOutliveTheProcessOnceSavedAndSurviveADamagedFile) {
  system.Files.Write("preferences.json", "[broken");
  FilePreferences first(system.Files);
  first.SetInt("count", 3);
  first.SetString("name", "Ada");
  system.Faults.Set("files", "full");
  first.Save();
  EXPECT_THAT(Log.TakeErrors(), SizeIs(1));
  system.Faults.Set("files", "off");
  first.Save();
  first.DeleteKey("count");

  // The deletion of count was not followed by a Save, so the next start still reads 3.
  const FilePreferences second(system.Files);
  EXPECT_EQ(second.GetInt("count"), 3);
  EXPECT_EQ(second.GetString("name"), "Ada");
  EXPECT_EQ(second.GetInt("name", -1), -1);
}

TEST_F(DesktopSystem, CryptoGivesThePublishedDigestsAndRefusesBadInput) {
  const OpenSslCrypto& crypto = system.Crypto;
  EXPECT_EQ(ToHex(crypto.Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(crypto.Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string block(16, 'k');
  EXPECT_THROW(crypto.Encrypt("text", "short", block), platform::CryptoError);
  EXPECT_THROW(crypto.Decrypt("not a block", block, block), platform::CryptoError);
}

TEST(DataFolderDeathTest, TheOptionComesFirstThenAnAbsoluteDataHomeThenTheHome) {
  // The answer becomes the exit code, so 1 means that all three choices were right and 0 that one
  // was wrong.
  const auto chooses = [](const char* dataHome, const char* option, const char* expected) {
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", dataHome, 1);
    return ChooseDataFolder(option) == expected;
  };
  // In a process of its own, as it changes the environment.
  EXPECT_EXIT(std::_Exit(chooses("/data", "/asked", "/asked") && chooses("/data", "", "/data/lorvane") &&
                         chooses("relative", "", "/home/ada/.local/share/lorvane")),
              testing::ExitedWithCode(true), "");
}

}  // namespace
}  // namespace lorvane::desktop
