/*
 * Tests how packaged settings, overrides from the data folder and file keys come together. The
 * fixture writes an override file into a test system and loads settings over two packaged values,
 * a host and a port. Keys are then derived from those settings or from a stored key file, so
 * repeated loads in one test act as later starts of the same installation.
 */
#include "foundation/settings/settings.h"

#include <gmock/gmock.h>

#include "engine/core/packaged.h"
#include "foundation/settings/file_keys.h"
#include "foundation/settings/local_configuration.h"
#include "support/engine/loop_test.h"
#include "support/foundation/test_system.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class SettingsTest : public LoopTest {
 protected:
  Settings LoadWith(std::string_view overrides) {
    system.Files.Write("settings.json", overrides);
    return Settings::Load(Json::Object{{"host", "packaged"}, {"port", 80}}, system.Files);
  }
  FileKeys Keys(std::string_view overrides = "{}") {
    return LoadFileKeys(LoadWith(overrides), system.Files, system.Crypto);
  }

  TestSystem system;
};

TEST_F(SettingsTest, TheDataFolderOverridesKeyByKey) {
  const Settings settings = LoadWith(R"({"port": 8080, "code": "1234"})");
  EXPECT_EQ(settings.Get<std::string>("host"), "packaged");
  EXPECT_EQ(settings.Get<int>("port"), 8080);
  // The digits were written as text and stay text.
  EXPECT_EQ(settings.Get("code", ""), "1234");
}

TEST_F(SettingsTest, AMalformedFileGivesOneMessageAndTheDefaults) {
  // In order: an empty file, one cut short, an array where an object belongs, and a port of the
  // wrong kind. In the last, the valid host is dropped as well, so a bad value rejects the whole
  // file.
  for (const char* text : {"", R"({"host": "mine",)", "[]", R"({"host": "mine", "port": "eighty"})"}) {
    EXPECT_EQ(LoadWith(text).Get<std::string>("host"), "packaged");
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("settings.json")));
  }
}

TEST_F(SettingsTest, FeaturesMayRepeatAPackagedKeyButNotDisagree) {
  // Both files give y the same value, so they merge. The third gives x as 9 against 1, and that
  // conflict throws.
  system.Files.Write("table/a.json", R"({"x": 1, "y": 2})");
  system.Files.Write("table/b.json", R"({"y": 2, "z": 3})");
  EXPECT_EQ(LoadMergedJson(system.Folder.Path() / "table").Dump(), R"({"x":1,"y":2,"z":3})");
  system.Files.Write("table/c.json", R"({"x": 9})");
  EXPECT_THROW(LoadMergedJson(system.Folder.Path() / "table"), JsonError);
}

TEST_F(SettingsTest, FileKeysAreMadeOnceForAnInstallationAndKeptPrivate) {
  const FileKeys keys = Keys();
  EXPECT_THAT(keys.Key, MatchesRegex("[a-z]{8}[0-9]{8}"));
  EXPECT_THAT(keys.Vector, MatchesRegex("[0-9]{8}[a-z]{8}"));
  // The second load finds the stored file and returns the same key; once the file is deleted
  // below, a new key is made.
  EXPECT_EQ(Keys().Key, keys.Key);
  using std::filesystem::perms;
  EXPECT_EQ(status(system.Folder.Path() / "file-keys.json").permissions(),
            perms::owner_read | perms::owner_write);

  system.Files.Delete("file-keys.json");
  EXPECT_NE(Keys().Key, keys.Key);
}

TEST_F(SettingsTest, ConfiguredFileKeysWinOnlyWhenBothAreUsable) {
  EXPECT_EQ(Keys(R"({"file_key": "abcdefgh12345678", "file_vector": "12345678abcdefgh"})").Key,
            "abcdefgh12345678");
  // A usable configured pair is not written to the key file.
  EXPECT_FALSE(system.Files.Exists("file-keys.json"));
  // One unusable half rejects the pair, so the good key is not used either. The log line must not
  // contain it.
  EXPECT_NE(Keys(R"({"file_key": "abcdefgh12345678", "file_vector": "short"})").Key, "abcdefgh12345678");
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(testing::Not(HasSubstr("abcdefgh"))));
}

TEST(LocalConfiguration, RefusesARewardThatWouldDivideByZero) {
  EXPECT_NO_THROW(LocalConfigurationScriptable::Packaged());
  // Zero is refused while reading, so later code can divide by this number.
  EXPECT_THROW(LocalConfigurationScriptable::Read(JsonReader::Parse(R"({"BonusWordsForReward":0})", "")),
               JsonError);
}

}  // namespace
}  // namespace lorvane
