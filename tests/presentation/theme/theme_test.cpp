/*
 * Checks that logos, labels and screens built with the kit take their look from the theme. The
 * fixture installs the theme, binds its own user stream and selects German. A test then changes
 * the profile or the definitions in ThemeExposer, publishes the user or shows a screen, and reads
 * the resulting sprite, colour or scale.
 */
#include <gmock/gmock.h>

#include "contracts/session/user_streams.h"
#include "engine/text/localization.h"
#include "presentation/theme/logo_behaviour.h"
#include "presentation/theme/thematized_behaviours.h"
#include "presentation/theme/thematized_font.h"
#include "support/data/test_profile.h"
#include "support/presentation/kit_test.h"

namespace lorvane::presentation {
namespace {

class ThemeTest : public KitTest {
 protected:
  ThemeTest() {
    ThemeInstaller(Services);
    // Bound by reference, so a user set on this member reaches the behaviours that resolve the
    // interface.
    Services.BindReference<contracts::IUserChangedStream>(Users);
    // Decides what "auto" means in the tests below: with German selected, it leads to logo_de.
    Services.Resolve<Localization>().SelectLocale("de");
  }

  Image& AddLogo(bool scaleUp) const {
    Image& image = Root().AddChild("logo").Add<Image>();
    image.Object().Add<LogoBehaviour>(image, scaleUp);
    return image;
  }
  // Compares the file name without folder or extension, which is where the logos of the languages
  // differ.
  static std::string NameOf(const Image& logo) { return logo.GetSprite().File().stem(); }

  TestProfile Profile;
  contracts::UserChangedStream Users;
};

TEST_F(ThemeTest, TheLogoIsInTheProfilesLanguage) {
  const Image& logo = AddLogo(false);
  // Japanese gets the plain logo, as the choice for a language without a picture of its own.
  const std::pair<std::string, std::string> choices[] = {
      {"auto", "logo_de"}, {"ja", "logo"}, {"fr", "logo_fr"}};
  for (const auto& [locale, picture] : choices) {
    Profile->SetPreferredLocale(locale);
    Users.SetUser(Profile.Shared());
    StepFrames();
    EXPECT_EQ(NameOf(logo), picture);
  }
  // No frame is stepped here, so the sprite has to be set while the behaviour is being added.
  EXPECT_EQ(NameOf(AddLogo(false)), "logo_fr") << "a later logo does not wait for its load";
}

TEST_F(ThemeTest, TheLogoGrowsWhenItArrivesAndIsKeptWhenALoadFails) {
  const Image& logo = AddLogo(true);
  // This logo is destroyed before the user is set, so the pictures that arrive afterwards must not
  // reach for it.
  AddLogo(true).Object().DestroyNow();
  Users.SetUser(Profile.Shared());
  Advance(0.5s);
  // The scale is about half after half a second and reaches 1 by the end of the test.
  EXPECT_NEAR(logo.Object().Scale().x, 0.5, 0.1);

  // An address that cannot be loaded. The error is logged, the German logo stays, and its scale
  // still ends at 1 rather than being left partway.
  Services.Resolve<ThemeExposer>().LogoDefinition = {.DefaultLocalizedLogoAddress = "logo/none"};
  Users.SetUser(Profile.Shared());
  Advance(1s);
  EXPECT_THAT(Log.TakeErrors(), testing::Contains("Cannot load logo logo/none"));
  EXPECT_EQ(NameOf(logo), "logo_de");
  EXPECT_EQ(logo.Object().Scale().x, 1);
}

TEST_F(ThemeTest, LabelsAreDressedFromTheTheme) {
  Label& label = Root().AddChild("title").Add<Label>("Word");
  label.Object().Add<ThematizedGraphicColorBehaviour>(label, ThemeColor::Gold);
  // The gradient leaves the label's own colour alone, so the gold set above is still read back.
  label.Object().Add<ThematizedGradient2Behaviour<Label>>(label, ThemeGradient::Teal);
  EXPECT_EQ(label.GetColor(), look::Gold);

  const FontAndMaterialDefinition& fonts = Services.Resolve<ThemeExposer>().FontAndMaterialDefinition;
  using FontBehaviour = ThematizedTextFontAndMaterialAssetBehaviour;
  // With the last argument true the font behaviour keeps the label's colour.
  label.Object().Add<FontBehaviour>(label, 1u, true).ChangeFontAndMaterialForBuild(fonts);
  EXPECT_EQ(label.GetColor(), look::Gold);
  label.Object()
      .Add<FontBehaviour>(label, fonts.FontsAndMaterials.size())
      .ChangeFontAndMaterialForBuild(fonts);
  EXPECT_EQ(label.GetColor(), fonts.FontsAndMaterials.front().FontColor);
  EXPECT_TRUE(Log.Contains("Test/title"));
}

// A screen is built off stage and injected once it is shown, so the theme's word comes last; a tint that
// the screen gives on top of the kit's must still win.
TEST_F(ThemeTest, TheKitsAccentAndRewardGoldAreTheThemesUnlessTheScreenTintsOverThem) {
  auto& theme = Services.Resolve<ThemeExposer>();
  // Both theme entries are changed before the screen is shown, to colours unlike the kit's
  // standard ones; otherwise the checks could not tell the theme's colours from the kit's.
  theme.ColorsDefinition.Colors.at(static_cast<std::size_t>(ThemeColor::Teal)) = look::Alert;
  const Gradient ember{look::Play, look::Alert};
  theme.GradientsDefinition.Gradients.at(static_cast<std::size_t>(ThemeGradient::Gold)) = ember;

  // Carries the pieces out of the builder, because their final colours can be read only after Show
  // has returned.
  struct Pieces {
    Ref<Label> Heading, Praise, Tinted;
    Ref<Image> Icon, TintedIcon;
  };
  const Pieces pieces = Show([](Kit& kit) {
    const Box card = kit.Popup().Body();
    const LabelPiece heading = card.Heading("heading");
    EXPECT_EQ(heading->GetColor(), look::Teal) << "the standard accent until the theme is known";
    // FromTheme asks for the theme's gradient, while Tinted sets a colour that the theme must not
    // replace, on a heading as well as on an icon.
    return Pieces{heading, card.Amount("praise").Outlined().FromTheme(ThemeGradient::Gold),
                  card.Heading("tinted").Tinted(look::Ink), card.Icon("icons/star"),
                  card.Icon("icons/lock").Tinted(look::CreamLip)};
  });
  EXPECT_EQ(pieces.Heading->GetColor(), look::Alert);
  EXPECT_EQ(pieces.Icon->GetColor(), look::Alert);
  EXPECT_EQ(pieces.Praise->GetGradient(), ember);
  EXPECT_EQ(pieces.Tinted->GetColor(), look::Ink);
  EXPECT_EQ(pieces.TintedIcon->GetColor(), look::CreamLip);
}

}  // namespace
}  // namespace lorvane::presentation
