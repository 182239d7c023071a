/*
 * Declares the options for the home background and for the layout of the board. Theme changes all
 * pass through SetTheme, which updates the panel, the background and the forced theme together.
 * Layout options write straight into the shared debug settings, with a lower limit on the numbers.
 */
#include "debug/options/look_options.h"

#include <sstream>

#include <fmt/ranges.h>

#include "contracts/session/debug_settings.h"
#include "debug/options/panel_values.h"
#include "engine/text/utf8.h"
#include "navigation/backgrounds/background_controller.h"
#include "presentation/backgrounds/background_streams.h"

namespace lorvane::debug {
namespace {

// Serves as the console's choices and as the source of the theme names, both by enum number, so
// the order must follow HomeBackgroundThemeOption.
constexpr std::string_view Themes[] = {"Auto",      "Default",   "Spring",   "Autumn",    "Winter",
                                       "Halloween", "Christmas", "November", "September", "July"};

// Nothing means that no theme is forced, which differs from forcing the default one. Other options
// give their name in lower case, so Spring becomes "spring".
std::optional<std::string> ForcedName(HomeBackgroundThemeOption option) {
  if (option == HomeBackgroundThemeOption::Auto) return std::nullopt;
  if (option == HomeBackgroundThemeOption::Default) return "";
  return utf8::ToLower(Themes[static_cast<int>(option)]);
}

std::string OrDefault(std::string name) { return name.empty() ? "default" : name; }

// A value below the least is ignored.
void AddAtLeast(OptionList& options, std::string name, int& value, int least) {
  // Writing reports success for a number that is too low, but the variable keeps its value: with a
  // least of 1, entering 0 changes nothing.
  options.Integer(
      std::move(name), [&value] { return value; },
      [&value, least](int next) { value = next >= least ? next : value; });
}

void AddAtLeast(OptionList& options, std::string name, float& value, float least) {
  options.Float(
      std::move(name), [&value] { return value; },
      [&value, least](float next) { value = next >= least ? next : value; });
}

// Edits a list of gaps as numbers parted by spaces. The least gap is held by reference, so the
// check uses its value at the time of the edit; raising it later does not touch a list already
// entered.
void AddGapList(OptionList& options, std::string name, std::vector<float>& gaps, const float& minGap) {
  options.Text(
      std::move(name), [&gaps] { return fmt::to_string(fmt::join(gaps, " ")); },
      [&gaps, &minGap](const std::string& text) {
        // The text replaces the whole list and does not add to it.
        gaps.clear();
        std::istringstream pieces(text);
        for (std::string piece; pieces >> piece;) {
          // Unfit pieces are skipped one by one: with a least gap of 2, "1 3 x 5" leaves 3 and 5.
          if (const auto gap = ParseFloat(piece); gap && *gap >= minGap) gaps.push_back(*gap);
        }
        // Keeps the list from ever being left empty: "abc" gives the single gap 1.
        if (gaps.empty()) gaps.push_back(1);
      });
}

}  // namespace

void LookOptions::Declare(OptionList& options) {
  options.Category("Background")
      .Enumeration(
          "HomeBackgroundTheme", Themes, [this] { return static_cast<int>(panel_->HomeBackgroundTheme); },
          [this](int index) { SetTheme(static_cast<HomeBackgroundThemeOption>(index)); })
      .Labelled("Home Background Theme")
      .ReadOnly("CurrentHomeBackgroundTheme",
                [this] {
                  // The mark "(auto)" goes only with the automatic name, since + binds tighter
                  // than the conditional. A forced autumn reads "autumn", an automatic one "autumn
                  // (auto)".
                  const auto forced = theme_->ForcedThemeName();
                  return forced ? OrDefault(*forced) : OrDefault(theme_->AutomaticThemeName()) + " (auto)";
                })
      .Labelled("Current Home Theme")
      .ReadOnly("AvailableHomeBackgroundThemes",
                [this] { return fmt::to_string(fmt::join(theme_->AvailableThemeNames(), ", ")); })
      .Labelled("Themes Available In This Build")
      .Action("ResetHomeBackgroundTheme", [this] { SetTheme(HomeBackgroundThemeOption::Auto); });

  options.Category("Bounty Space Optimizations")
      .Variable("AutomaticBountyArrangement", settings_->AutomaticBountyArrangement);

  // A reference, not a copy, because the options below keep the addresses of its fields after
  // Declare has returned.
  contracts::BoardLayoutSettings& board = settings_->BoardLayout;
  options.Category("Grid Space Optimizations")
      .Variable("AutomaticArrangement", settings_->AutomaticArrangement)
      .Variable("CenteringOfWordsSmallerThanTheirColumn", settings_->CenteringOfWordsSmallerThanTheirColumn)
      .Variable("DynamicGapAndMarginSizes", settings_->DynamicGapAndMarginSizes);
  // These helpers add to the same list, so their options still join the category named last.
  AddAtLeast(options, "MinimumPuzzleWidth", board.MinimumPuzzleWidth, 1);
  AddAtLeast(options, "MinimumPuzzleHeight", board.MinimumPuzzleHeight, 1);
  AddAtLeast(options, "WithoutCrossWordMinGapWidth", board.WithoutCrossWordMinGapWidth, 0);
  // Takes the minimum edited by the option just above as its live limit.
  AddGapList(options, "WithoutCrossWordMaxGapWidthList", board.WithoutCrossWordMaxGapWidthList,
             board.WithoutCrossWordMinGapWidth);
  AddAtLeast(options, "WithoutCrossWordMinGapHeight", board.WithoutCrossWordMinGapHeight, 0);
  AddGapList(options, "WithoutCrossWordMaxGapHeightList", board.WithoutCrossWordMaxGapHeightList,
             board.WithoutCrossWordMinGapHeight);
  AddAtLeast(options, "WithoutCrossWordMarginWidth", board.WithoutCrossWordMarginWidth, 0);
  AddAtLeast(options, "WithoutCrossWordMarginHeight", board.WithoutCrossWordMarginHeight, 0);
  AddAtLeast(options, "AcceptedArrangementSizeMultiplier", board.AcceptedArrangementSizeMultiplier, 1);
}

void LookOptions::SetTheme(HomeBackgroundThemeOption option) {
  panel_->HomeBackgroundTheme = option;
  // Switched on before the forced name changes, so that the change already finds the refresh
  // enabled.
  background_->EnableDebugHomeBackgroundRefresh();
  theme_->SetForcedThemeName(ForcedName(option));
}

}  // namespace lorvane::debug
