/*
 * Checks the picture index at both ends. The fixture writes small source files into a temporary
 * folder and compares what IndexPictures makes of them or complains about. The packaged tests read
 * the real index and configuration and look for the file or text behind each address.
 */
#include "artwork/pictures/picture.h"

#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/packaged.h"

namespace lorvane::artwork {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PictureIndex : public testing::Test {
 protected:
  PictureIndex() { fs::create_directories(art_ / "things"); }
  ~PictureIndex() override { fs::remove_all(art_); }

  void Write(const char* name, const char* text) const { std::ofstream(art_ / "things" / name) << text; }

  // The process id keeps test processes that run side by side out of each other's folder, which
  // the destructor removes.
  const fs::path art_ = fs::path(testing::TempDir()) / fmt::format("lorvane-art-{}", getpid());
};

TEST_F(PictureIndex, GivesSizesInCanvasUnitsAndLeavesOutSharedParts) {
  // The stroke-width stands before the width, and a line break parts them: a search for the bare
  // word would read 3 instead of 90. The density of 2 leaves the size at 90 by 60.
  Write("panel.svg",
        "<svg stroke-width=\"3\"\nwidth=\"90\" height=\"60\" data-density=\"2\" data-slice=\"1 2 3 4\"/>");
  // The underscore keeps this file out of the index, yet the owl, which has a colour, comes out at
  // its size of 200 by 180. The plain fox gets 136 by 136.
  Write("_frame.svg", R"(<svg width="200" height="180"/>)");
  Write("emoji.json", R"({"fox": "🦊", "owl": {"emoji": "🦉", "color": "#123456"}})");

  EXPECT_EQ(IndexPictures(art_), Json::Parse(R"({
    "things/fox": {"width": 136, "height": 136},
    "things/owl": {"width": 200, "height": 180},
    "things/panel": {"width": 90, "height": 60, "slice": [1, 2, 3, 4]}})"));
}

TEST_F(PictureIndex, NamesTheFileAndTheFault) {
  // Present from the start for the last case, where a sound fox.svg claims the address things/fox
  // a second time. The other cases must fail on the SVG itself.
  Write("emoji.json", R"({"fox": "🦊"})");
  const std::pair<const char*, const char*> cases[] = {
      {"<html/>", "fox.svg: no <svg>"},
      {R"(<svg width="10"><rect height="10"/></svg>)", "fox.svg: height"},
      {R"(<svg width="100%" height="10"/>)", "fox.svg: width"},
      {R"(<svg width="10" height="10" data-slice="1 2"/>)", "fox.svg: data-slice"},
      {R"(<svg width="10" height="10"/>)", "things/fox is both"},
  };
  for (const auto& [svg, message] : cases) {
    Write("fox.svg", svg);
    EXPECT_THAT([&] { IndexPictures(art_); }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << svg;
  }
}

// Goes depth first through lists and objects. An object's keys are not gathered, so a path used as
// a key goes unchecked.
void CollectTexts(const Json& value, std::vector<std::string>& texts) {
  if (value.IsString()) texts.push_back(value.Text());
  for (const Json& item : value.Items()) CollectTexts(item, texts);
  for (const auto& [key, member] : value.Members()) CollectTexts(member, texts);
}

TEST(PackagedPictures, EveryPictureInTheIndexIsPainted) {
  const fs::path art = PackagedFolder() / "art";
  const Json index = LoadPackagedJson("art/index.json").Value();
  // An empty index would let the loop below pass without looking at one picture.
  ASSERT_GT(index.Size(), 0U);
  for (const auto& [address, entry] : index.Members())
    EXPECT_TRUE(fs::exists(art / (address + ".png"))) << address;
}

// A path in the configuration names a picture, a sound, a piece of music or a text, and each one is there:
// a misspelt folder is as much a fault as a missing file.
TEST(PackagedConfiguration, EveryAddressLeadsToAPictureASoundOrAText) {
  const fs::path packaged = PackagedFolder();
  const Json pictures = LoadPackagedJson("art/index.json").Value();
  const Json texts = LoadMergedJson(packaged / "text");
  const auto isThere = [&](const std::string& address) {
    // The prefix is required, so a stray .wav elsewhere in the package does not make an address
    // valid.
    const bool isSound = address.starts_with("sound/") || address.starts_with("music/");
    return pictures.Contains(address) || texts.Contains(address) ||
           (isSound && fs::is_regular_file(packaged / (address + ".wav")));
  };

  int checked = 0;
  for (const fs::path& file : fs::directory_iterator(packaged / "config")) {
    if (file.extension() != ".json") continue;
    std::vector<std::string> strings;
    CollectTexts(Json::Parse(ReadWholeFile(file)), strings);
    for (const std::string& text : strings) {
      // Strings without a slash are taken for names or plain words, and those with "://" for
      // links; neither is an address in the package.
      if (text.find('/') == std::string::npos || text.find("://") != std::string::npos) continue;
      EXPECT_TRUE(isThere(text)) << file.filename().string() << ": " << text;
      ++checked;
    }
  }
  // A floor on the count, since a moved folder or too strict a filter would otherwise leave
  // nothing to check and still pass.
  EXPECT_GT(checked, 300);
}

}  // namespace
}  // namespace lorvane::artwork
