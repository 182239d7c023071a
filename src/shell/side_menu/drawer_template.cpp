/*
 * Builds the side menu's object tree and returns the exposer through which controllers reach its
 * parts. A root covering the screen holds a dimmed plate, which is itself a button, and a sheet
 * along the left edge, with paper behind and the content in front. The helpers each add a block to
 * the scrolling content and store its buttons or toggles in the exposer, so the order of their
 * calls is the order on screen. Two timelines open and close the menu, and also switch the root on
 * and off.
 */
#include "shell/side_menu/drawer_template.h"

#include "engagement/settings/vibration_controller.h"
#include "engine/scene/safe_area.h"
#include "presentation/kit/kit.h"
#include "presentation/kit/plate.h"
#include "presentation/theme/theme_exposer.h"

namespace lorvane::shell {
namespace {

using namespace presentation;
using Exposer = hud::NavigationDrawerExposer;

constexpr float SheetWidth = 880;
// The sheet reaches past the screen on three sides, which hides its corners there.
constexpr float Overhang = 2 * look::CardRadius;
// What the page's margins leave of the sheet; the cells of both grids are cut from this width.
constexpr float ContentWidth = SheetWidth - 2 * look::ScreenMargin;
constexpr int ShortcutColumns = 3;
constexpr int ActionColumns = 2;
constexpr float ShortcutHeight = 212;
constexpr float ShortcutPictureSide = 128;
constexpr float ActionIconSide = 56;
constexpr Vec2 LogoSize{384, 112};
constexpr float CaptionSize = 36;

// Shares out what is left after the gaps, of which there is one fewer than there are columns. If
// the content were 800 wide and the gap 20, three columns would get (800 - 40) / 3, about 253
// each, and two would get (800 - 20) / 2 = 390.
constexpr float CellWidth(int columns) {
  return (ContentWidth - look::Gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
}

// The whole tile takes the tap, not just its picture.
ButtonPiece AddShortcut(const Box& grid, std::string name, std::string_view picture, const Wording& caption) {
  const Box tile = grid.Column(std::move(name)).On(Surface::Sand).Gap(0).Padding(look::Step);
  tile.Size(CellWidth(ShortcutColumns), ShortcutHeight)

      .Picture(picture, ShortcutPictureSide);
  tile.Line(caption).Sized(CaptionSize);
  return tile.Tappable();
}

// All five tiles are built here; DrawerButtonsController later hides home, collection or avatar
// when they do not apply.
void AddShortcuts(const Box& content, Exposer& menu) {
  const Box grid = content.Grid(ShortcutColumns, "shortcuts").Gap(look::Gap);
  menu.HomeButton = AddShortcut(grid, "home", "logo/app_icon", Text("Menu/Home"));
  menu.ShopButton = AddShortcut(grid, "shop", "home/shop", Text("Menu/Shop"));
  menu.BadgesButton = AddShortcut(grid, "badges", "badges/badge_2_1", Text("Menu/Badges"));
  menu.CollectionButton = AddShortcut(grid, "collection", "home/collection", Text("Menu/Collection"));
  menu.AvatarButton = AddShortcut(grid, "avatar", "avatars/fox", Text("Menu/Avatar"));
}

// The caption grows into the free width, which pushes anything added after it, such as a switch,
// to the far end. The row is returned unfinished: AddSwitches gives it a switch, and AddActions
// makes it tappable.
Box AddIconRow(const Box& parent, std::string name, std::string_view icon, const Wording& caption) {
  const Box row = parent.ListRow(std::move(name)).Height(look::TouchSize);
  row.Icon(icon, ActionIconSide).FromTheme(ThemeColor::Teal).Named("icon");
  row.Line(caption).Sized(CaptionSize).Grow();
  return row;
}

void AddSwitches(const Box& content, Exposer& menu) {
  menu.MusicToggle = AddIconRow(content, "music_row", "icons/music", Text("Menu/Music")).Switch("music");
  menu.SoundEffectsToggle =
      AddIconRow(content, "effects_row", "icons/sound", Text("Menu/Effects")).Switch("effects");
  const Box vibrations = AddIconRow(content, "vibrations_row", "icons/vibration", Text("Menu/Vibrations"));
  menu.VibrationsToggle = vibrations.Switch("vibrations");
  // Without haptics the whole row goes, caption included, and not just its switch. The toggle is
  // still built, so the exposer's field is set either way.
  vibrations.Object().SetActive(engagement::VibrationController::IsHapticAvailable());
}

void AddActions(const Box& content, Exposer& menu) {
  const Box grid = content.Grid(ActionColumns, "actions").Gap(look::Gap);
  const auto add = [&](std::string name, std::string_view icon, const Wording& caption) {
    // The width is fixed to one cell so that two rows sit side by side in the grid.
    return AddIconRow(grid, std::move(name), icon, caption).Width(CellWidth(ActionColumns)).Tappable();
  };
  menu.LanguageButton = add("language", "icons/language", Text("Language/Title"));
  menu.ConnectButton = add("sign_in", "icons/cloud", Text("Menu/SignIn"));
  menu.RateButton = add("rate", "icons/star", Text("Menu/Rate"));
  menu.ShareButton = add("share", "icons/share", Text("Menu/Share"));
  menu.HelpButton = add("help", "icons/help", Text("Common/Help"));
  menu.GdprButton = add("privacy", "icons/shield", Text("Menu/Privacy"));
  menu.CmpButton = add("consent", "icons/check", Text("Menu/Consent"));
  menu.GamesServiceButton = add("games", "icons/trophy", Text("Menu/Achievements"));
}

void AddAccount(const Box& content, Exposer& menu) {
  const Box account = content.Column("account").Gap(0).FillWidth();
  // The exposer gets the whole column, so hiding the status hides the link for deleting the
  // account too.
  menu.AuthenticationStatusObject = account;
  menu.AuthenticatedText = account.Caption("status").Verbatim();
  menu.DeleteAccountButton = account.LinkButton("delete_account", Text("DeleteAccount/Title"));
}

}  // namespace

hud::NavigationDrawerExposer BuildNavigationDrawer(Kit& kit) {
  Exposer menu{.Canvas = kit.Root().Add<Canvas>(Exposer::SortingOrder).WithCamera()};
  const Box screen = kit.Stack().Cover().Stack("menu").Cover();
  const Box dim = screen.Stack("outside").On(PlateStyle{.Face = look::Dim, .Radius = 0}).Cover();
  // The plate catches touches meant for the view behind it, and its button turns a tap beside the
  // sheet into a signal.
  dim.Backing()->SetRaycastTarget();
  menu.OutsideButton = dim.Object().Add<Button>();

  const Box sheet = screen.Stack("sheet").Cover();
  // The sheet is as tall as the screen but keeps a fixed width, measured from the left edge.
  sheet.Object().StretchAlong(Axis::Vertical, anchor::Left.x, SheetWidth);
  // Negative insets push the paper past the screen on three sides. The zero is for the side facing
  // the rest of the screen, where the rounded corners stay visible.
  const Box paper = sheet.Stack("paper").On(Surface::Card).Cover({-Overhang, -Overhang, 0, -Overhang});
  // Otherwise a tap on bare paper would fall through to the dimmed plate and its button.
  paper.Backing()->SetRaycastTarget();
  // The content is a sibling of the paper and not its child, so the safe area moves the content in
  // while the paper still reaches the screen's edges.
  const Box safe = sheet.Inked(look::Ink).Stack("safe").Cover();
  safe.Object().Add<SafeArea>();
  const Box page = safe.Column("page").Cover(Insets::All(look::ScreenMargin));

  const Box top = page.Row("top").FillWidth();
  top.Title(Text("Menu/Title")).FromTheme(ThemeColor::Teal).Aligned(anchor::Left).Grow();
  menu.CloseButton = top.RoundButton("close", "icons/close");
  // Only this part scrolls. The title row, the logo and the version belong to the page and stay in
  // place.
  const Box content = page.ScrollList().Content().Gap(look::Gap);
  AddShortcuts(content, menu);
  content.Divider();
  AddSwitches(content, menu);
  content.Divider();
  AddActions(content, menu);
  AddAccount(content, menu);
  page.Picture("logo/logo").Size(LogoSize.x, LogoSize.y);
  menu.VersionNumberText = page.Caption("version");

  // One margin further left than the sheet is wide, so that nothing of it shows at the start of
  // the slide in or the end of the slide out.
  constexpr Vec2 Away{-SheetWidth - look::ScreenMargin, 0};
  auto& player = kit.Root().Add<TimelinePlayer>();
  // The screen has to be active for the fade and the slide to be seen, so activation comes first.
  menu.ViewInPlayableData = {player, Timeline()
                                         .Activate(screen)
                                         .Fade(dim, 0, 1, look::ViewTime)
                                         .Slide(sheet, Away, {}, look::ViewTime, Ease::OutCubic)};
  // Then() makes the deactivation wait for the fade and the slide; without it the menu would
  // vanish as soon as it began to close.
  menu.ViewOutPlayableData = {player, Timeline()
                                          .Fade(dim, 1, 0, look::PopupInTime)
                                          .Slide(sheet, {}, Away, look::PopupInTime, Ease::Accelerate)
                                          .Then()
                                          .Deactivate(screen)};
  return menu;
}

}  // namespace lorvane::shell
