#include "engine/ui/label.h"

#include <gmock/gmock.h>

#include "engine/text/utf8.h"
#include "support/engine/stage_test.h"

namespace lorvane {
namespace {

class LabelTest : public StageTest {
 protected:
  Label& AddLabel(std::string text, Vec2 size) {
    return Root().AddChild("label").SetSize(size).Add<Label>(std::move(text), 40);
  }

  // The letters that are drawn, with '|' between lines.
  static std::string Drawn(Label& label) {
    std::string text;
    std::optional<float> baseline;
    for (const MeshGlyph& glyph : label.CurrentMesh().Glyphs()) {
      if (std::exchange(baseline, glyph.Origin.y).value_or(glyph.Origin.y) != glyph.Origin.y) text += '|';
      text += utf8::Encode(glyph.Character);
    }
    return text;
  }
};

TEST_F(LabelTest, BreaksLinesWhereAReaderExpects) {
  // Six of these letters fit on a line.
  const float width = AddLabel("oooooo", {}).PreferredWidth();
  const std::pair<const char*, const char*> cases[] = {
      {"oooooo", "oooooo"},
      {"oo oo ooo", "oooo|ooo"},
      {"o\no", "o|o"},
      {"ooo-oooo", "ooo-|oooo"},
      {"oo ooo\u00A0oo", "oo|ooo\u00A0oo"},
      {"oooooooo", "oooooo|oo"},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(Drawn(AddLabel(text, {width, 500}).SetWrap()), lines);
  EXPECT_EQ(Drawn(AddLabel("ooo", {0, 0}).SetWrap()), "o|o|o");
}

TEST_F(LabelTest, ShrinksRatherThanSplitAWordAndAdmitsWhenThatIsNotEnough) {
  Label& label = AddLabel("Überraschung", {200, 500}).SetWrap().SetShrinkToFit(10);
  const float fitted = label.FittedFontSize();
  EXPECT_EQ(Drawn(label), "Überraschung");
  EXPECT_FALSE(label.Overflows());

  label.SetWrap(false).SetShrinkToFit(fitted + 1);
  EXPECT_TRUE(label.Overflows());
  label.Object().SetWidth(900);
  EXPECT_EQ(label.FittedFontSize(), 40);
  label.Object().SetHeight(10);
  EXPECT_TRUE(label.Overflows());
}

TEST_F(LabelTest, AnEllipsisEndsWhatDoesNotFit) {
  const float width = AddLabel("ooo…", {}).PreferredWidth() + 2;
  EXPECT_EQ(Drawn(AddLabel("oooooooo", {width, 50}).SetEllipsis()), "ooo…");
  Label& wrapped = AddLabel("ooo ooo ooo", {width, 100}).SetWrap().SetEllipsis();
  EXPECT_EQ(Drawn(wrapped), "ooo|ooo…");
  EXPECT_FALSE(wrapped.Overflows());
  EXPECT_TRUE(wrapped.IsCut());
  wrapped.Object().SetHeight(200);
  EXPECT_EQ(Drawn(wrapped), "ooo|ooo|ooo");
  EXPECT_FALSE(wrapped.IsCut());
}

TEST_F(LabelTest, ReadsTheTagsItKnowsAndShowsTheRest) {
  GetStage().GetInlinePictures().Add("Coin", Sprite::FromBitmap(Bitmap({4, 4}), {4, 4}));
  struct Case {
    const char* Text;
    const char* Letters;
    std::size_t Pictures;
  };
  const Case cases[] = {
      {"5<sprite=0><sprite name=\"Coin\">", "5", 2},
      {"<color=#FF0000>a</color></color>b", "ab", 0},
      {"1<2>0<", "1<2>0<", 0},
      {"<color=red><sprite=x><sprite=>", "<color=red><sprite=x><sprite=>", 0},
      {"a\xFF", "a\uFFFD", 0},
      {"<sprite=7><sprite=7>", "", 0},
  };
  for (const Case& tried : cases) {
    Label& label = AddLabel(tried.Text, {900, 100});
    EXPECT_EQ(Drawn(label), tried.Letters);
    EXPECT_EQ(label.CurrentMesh().Vertices().size(), 4 * tried.Pictures) << tried.Text;
  }
  EXPECT_THAT(Log.TakeErrors(), testing::ElementsAre("There is no inline picture 7"));
  EXPECT_EQ(Drawn(AddLabel("<sprite=0>", {900, 100}).SetMarkup(false)), "<sprite=0>");
}

TEST_F(LabelTest, AColourTagReplacesTheLabelsColourUntilItCloses) {
  const Color ink = Color::Hex(0x27343F);
  const auto glyphs = AddLabel("<color=#FF0000>a</color>b", {900, 100}).SetColor(ink).CurrentMesh().Glyphs();
  EXPECT_EQ(glyphs[0].Tint, Gradient(Color::Hex(0xFF0000)));
  EXPECT_EQ(glyphs[1].Tint, Gradient(ink));
}

TEST_F(LabelTest, TheCaretCountsLettersAndKerning) {
  Label& label = AddLabel("", {400, 100}).SetAlignment(anchor::Left);
  EXPECT_EQ(label.CaretX(0), -200);
  EXPECT_NEAR(label.SetText("é a").CaretX(3), -200 + label.PreferredWidth(), 0.01);
  EXPECT_EQ(label.SetText("1\u202F2").CaretX(2), label.SetText("1 2").CaretX(2));
  EXPECT_LT(label.SetText("AV").CaretX(1), label.SetText("AH").CaretX(1));
}

}  // namespace
}  // namespace lorvane
