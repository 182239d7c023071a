/*
 * Lays out text in labels on a test stage and reads the resulting mesh to see which glyphs are
 * drawn, where, and in what colour. Drawn turns the mesh back into a string with line breaks
 * marked, and XOf finds where a letter sits. A change to a label or to its object's size shows in
 * the next question asked of it, with no layout call in between.
 */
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
      // The first glyph has no earlier baseline and is compared with itself, so no bar comes
      // before it. The exchange stores the new baseline while handing back the old one.
      if (std::exchange(baseline, glyph.Origin.y).value_or(glyph.Origin.y) != glyph.Origin.y) text += '|';
      text += utf8::Encode(glyph.Character);
    }
    return text;
  }
};

TEST_F(LabelTest, BreaksLinesWhereAReaderExpects) {
  // Six of these letters fit on a line.
  const float width = AddLabel("oooooo", {}).PreferredWidth();
  // Ordinary spaces leave no glyph, so they are absent from the expected lines, while a no-break
  // space is drawn and holds its two words together. A word too long for a line is split after the
  // last letter that fits.
  const std::pair<const char*, const char*> cases[] = {
      {"oooooo", "oooooo"},
      {"oo oo ooo", "oooo|ooo"},
      {"o\no", "o|o"},
      {"ooo-oooo", "ooo-|oooo"},
      {"oo ooo\u00A0oo", "oo|ooo\u00A0oo"},
      {"oooooooo", "oooooo|oo"},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(Drawn(AddLabel(text, {width, 500}).SetWrap()), lines);
  // Even with no width a line takes one letter, so the breaking comes to an end.
  EXPECT_EQ(Drawn(AddLabel("ooo", {0, 0}).SetWrap()), "o|o|o");
}

TEST_F(LabelTest, ShrinksRatherThanSplitAWordAndAdmitsWhenThatIsNotEnough) {
  Label& label = AddLabel("Überraschung", {200, 500}).SetWrap().SetShrinkToFit(10);
  const float fitted = label.FittedFontSize();
  EXPECT_EQ(Drawn(label), "Überraschung");
  EXPECT_FALSE(label.Overflows());

  // The smallest size allowed is now one above the size that fitted, so the word sticks out.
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
  // Two lines fit in the height of 100, so the ellipsis goes at the end of the second. Text
  // shortened this way counts as cut and not as overflowing.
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
  // A picture can be given by index or by name, and a stray closing tag is swallowed. A tag whose
  // value cannot be read stays as text, whereas a well-formed index with no picture draws nothing
  // and is logged once.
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
    // A picture is a quad of four vertices, and letters are kept apart as glyphs, so this counts
    // pictures alone.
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
  // Kerning pulls V in under the slope of A, so the caret before it is further left than before H.
  EXPECT_LT(label.SetText("AV").CaretX(1), label.SetText("AH").CaretX(1));
}

// Where the glyph for this letter sits, the first of them if it repeats.
float XOf(Label& label, char32_t letter) {
  for (const MeshGlyph& glyph : label.CurrentMesh().Glyphs())
    if (glyph.Character == letter) return glyph.Origin.x;
  ADD_FAILURE() << "no glyph for " << utf8::Encode(letter);
  return 0;
}

TEST_F(LabelTest, NamesInEveryScriptAreDrawnGlyphByGlyphFromFacesThatHaveThem) {
  for (const char* name : {"Наталья", "Σοφία", "محمد علي", "דוד לוי", "प्रिया", "สมชาย", "王小明", "さくら",
                           "김민준", "Zoë 🦊🎉", "👩‍👩‍👧"}) {
    Label& label = AddLabel(name, {900, 60});
    EXPECT_EQ(label.MissingLetters(), "") << name;
    EXPECT_FALSE(label.CurrentMesh().Glyphs().empty()) << name;
    for (const MeshGlyph& glyph : label.CurrentMesh().Glyphs())
      EXPECT_FALSE(GetStage().GetFont().Rasterize(glyph.Glyph, 40, 0, 0).Pixels.IsEmpty()) << name;
  }
  // Letters that need no other face keep the typeface's own.
  EXPECT_EQ(GetStage().GetFont().FaceFor(U'ë'), 0);
  // A family joined into one picture, and keys whose digit or sign the typeface has, not that sign beside an
  // empty key.
  for (const char* emoji : {"👩‍👩‍👧", "1️⃣", "#\u20E3"})
    EXPECT_EQ(AddLabel(emoji, {900, 60}).CurrentMesh().Glyphs().size(), 1u) << emoji;
}

TEST_F(LabelTest, ARightToLeftNameRunsFromTheRightWithItsLettersJoined) {
  // The first word read is on the right, and so is its first letter.
  Label& hebrew = AddLabel("דוד לוי", {900, 60});
  EXPECT_GT(XOf(hebrew, U'ד'), XOf(hebrew, U'ל'));
  Label& arabic = AddLabel("محمد علي", {900, 60});
  // م stands on both sides of ح, and XOf takes the first in the list, so the one on the right has
  // to be stored first.
  EXPECT_GT(XOf(arabic, U'م'), XOf(arabic, U'ح'));
  EXPECT_GT(XOf(arabic, U'ح'), XOf(arabic, U'ع'));
  // Within a sentence that runs left to right, it keeps its place in the sentence.
  Label& mixed = AddLabel("Hi דוד!", {900, 60});
  EXPECT_LT(XOf(mixed, U'H'), XOf(mixed, U'ד'));
  EXPECT_LT(XOf(mixed, U'ד'), XOf(mixed, U'!'));
  // The same letter takes the form that its place in the word asks: "م" begins "محمد", then sits inside it.
  std::vector<GlyphId> mims;
  for (const MeshGlyph& glyph : arabic.CurrentMesh().Glyphs())
    if (glyph.Character == U'م') mims.push_back(glyph.Glyph);
  ASSERT_EQ(mims.size(), 2u);
  EXPECT_NE(mims[0], mims[1]);
  // Brackets face the way their run reads.
  Label& bracketed = AddLabel("דוד (לוי)", {900, 60});
  // The glyph keeps the character ( as typed, but its shape is that of ), mirrored for the
  // right-to-left run.
  const auto opening = std::ranges::find(bracketed.CurrentMesh().Glyphs(), U'(', &MeshGlyph::Character);
  ASSERT_NE(opening, bracketed.CurrentMesh().Glyphs().end());
  EXPECT_EQ(opening->Glyph, GetStage().GetFont().GlyphOf(U')'));
}

TEST_F(LabelTest, EmojiKeepTheirColoursAndShadowsTakeTheirShape) {
  Label& label = AddLabel("🦊", {200, 60});
  label.SetShadow(Color::Black(), {2, -2});
  const std::span<const MeshGlyph> glyphs = label.CurrentMesh().Glyphs();
  ASSERT_EQ(glyphs.size(), 2u);
  const GlyphPicture picture = GetStage().GetFont().Rasterize(glyphs[1].Glyph, 40, 0, 0);
  // One visible pixel whose red and blue differ is enough to prove colour, since a grey picture
  // has them equal.
  bool colored = false;
  for (int y = 0; y < picture.Pixels.Size().y; ++y)
    for (int x = 0; x < picture.Pixels.Size().x; ++x)
      colored |= picture.Pixels.At(x, y).A > 0 && picture.Pixels.At(x, y).R != picture.Pixels.At(x, y).B;
  EXPECT_TRUE(colored);
  // The shadow is first in the list and the emoji second. A white tint leaves the picture's own
  // colours alone, while the shadow's black keeps only its shape.
  EXPECT_EQ(glyphs[1].Tint.Top, Color::White());
  EXPECT_EQ(glyphs[0].Tint.Top, Color::Black());
}

}  // namespace
}  // namespace lorvane
