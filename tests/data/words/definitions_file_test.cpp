#include "data/words/definitions_file.h"

#include <gmock/gmock.h>

#include "support/engine/loop_test.h"
#include "support/foundation/test_system.h"

namespace lorvane::data::Definitions {
namespace {

using testing::SizeIs;

class DefinitionsFile : public LoopTest {
 protected:
  DefinitionsFile() {
    AppendRecord(Contents, {"A small feline.", DefinitionSource::Wiktionary});
    CafeAddress = AppendRecord(Contents, Cafe);
    Package.Files.Write("v1.bin", Contents);
    Package.Files.Write("v2.bin", Contents);
  }

  bool Copy(std::string_view path) {
    return CopyStreamingAssetToPersistant(Files, Package.Files.DataFolder(), path);
  }

  const Definition Cafe{"Où l'on boit.", DefinitionSource::Vantor};
  std::string Contents;
  Address CafeAddress;
  TestSystem Package;
  TestSystem Disk;
  platform::IFiles& Files = Disk.Files;
};

TEST_F(DefinitionsFile, ANewVersionReplacesTheOldCopyAndNothingElse) {
  Files.Write("user-defaults.json", "{}");
  ASSERT_TRUE(Copy("v1.bin"));
  ASSERT_TRUE(Copy("v2.bin"));

  EXPECT_EQ(Await(Read(Files, "v2.bin", CafeAddress)), Cafe);
  EXPECT_EQ(Await(Read(Files, "v1.bin", CafeAddress)), Definition{});
  EXPECT_TRUE(Files.Exists("user-defaults.json"));

  Package.Files.Delete("v2.bin");
  EXPECT_TRUE(Copy("v2.bin"));
}

TEST_F(DefinitionsFile, RefusesAPathThatLeavesThePackage) {
  ASSERT_TRUE(Copy("v1.bin"));
  const std::filesystem::path package = Package.Files.DataFolder();
  for (const std::filesystem::path& path : {package / "v2.bin", ".." / package.filename() / "v2.bin", {}}) {
    EXPECT_FALSE(Copy(path.string())) << path;
    EXPECT_THAT(Log.TakeErrors(), SizeIs(1));
  }
  EXPECT_EQ(Await(Read(Files, "v1.bin", CafeAddress)), Cafe);
}

TEST_F(DefinitionsFile, AFailedCopyIsMadeAgainNextTime) {
  Disk.Faults.Set("files", "full");
  EXPECT_FALSE(Copy("v1.bin"));
  EXPECT_THAT(Log.TakeErrors(), SizeIs(1));

  Disk.Faults.Set("files", "off");
  EXPECT_TRUE(Copy("v1.bin"));
  EXPECT_EQ(Await(Read(Files, "v1.bin", CafeAddress)), Cafe);
}

TEST_F(DefinitionsFile, ABadAddressOrACancelledReadGivesNoDefinition) {
  ASSERT_TRUE(Copy("v1.bin"));
  for (const Address address : {Address::None, {-1, 4}, {0, -4}, {CafeAddress.Offset, CafeAddress.Len + 1}}) {
    EXPECT_EQ(Await(Read(Files, "v1.bin", address)), Definition{});
  }
  Tasks.Cancel();
  EXPECT_EQ(Await(Read(Files, "v1.bin", CafeAddress, Tasks.Token())), Definition{});
  EXPECT_EQ(ParseRecord("\xFFtext"), (Definition{"text", DefinitionSource::Unknown}));
}

}  // namespace
}  // namespace lorvane::data::Definitions
