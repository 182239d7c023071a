/*
 * Opens a popup over the game after a long burst of presses on the home screen's debug area, asks
 * for the code, and then shows pages with the log, the profile and the options of each category.
 * Open builds both popups and closes the one before. Subscriptions are grouped by how long they
 * last: the controller's life, one popup in whileOpen_, or one page in whileOnPage_.
 */
#include "debug/console/debug_console.h"

#include <fmt/ranges.h>

#include "debug/console/option_rows.h"
#include "debug/options/debug_options_controller.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "foundation/settings/settings.h"
#include "hud/screens/home_view_exposer.h"
#include "presentation/profile/profile_rows.h"

namespace lorvane::debug {
namespace {

using namespace presentation;

constexpr int PressesToOpen = 20;
constexpr Seconds BurstGap{0.3};
constexpr int SortingOrder = 9'000;
constexpr float PageHeight = 1250;
constexpr std::size_t LogLines = 40;

std::string CodeOf(const Settings& settings) { return settings.Get<std::string>("debug_console_code"); }

}  // namespace

void DebugConsole::InitializeController() {
  // Without a code nothing is set up, not even the recording of the log.
  if (CodeOf(*settings_).empty()) return;
  FollowLog();
  const Observable<PointerEvent> presses = home_->debugArea->GetOrAdd<PointerEvents>().Down();
  presses.Subscribe([this] { ++presses_; }).AddTo(Disposable);
  presses.Throttle(BurstGap)
      .Subscribe([this] {
        // The count goes back to zero whether or not it was enough: 20 presses open the console,
        // while 19 are forgotten and the next burst starts afresh.
        if (std::exchange(presses_, 0) >= PressesToOpen) AskForCode();
      })
      .AddTo(Disposable);
  // Takes an open popup down together with the controller.
  Disposable.Add(Subscription([this] { Close(); }));
}

void DebugConsole::FollowLog() {
  Disposable.Add(log::AddSink([this](log::Level level, std::string_view line) {
    if (level < log::Level::Info) return;
    // Lines may be logged on another thread while ShowPage joins them, so both hold this lock.
    const std::scoped_lock lock(logMutex_);
    // The newest line comes first, and the 41st pushes the oldest out at the back.
    log_.emplace_front(line);
    if (log_.size() > LogLines) log_.pop_back();
  }));
}

void DebugConsole::AskForCode() {
  const auto field = Open("Enter the code").Body().TextField("code");
  field->OnSubmit()
      .DelayFrame(1)
      .Subscribe([this](const std::string& code) { code == CodeOf(*settings_) ? ShowPanel() : Close(); })
      .AddTo(whileOpen_);
  field->Select();
}

void DebugConsole::ShowPanel() {
  // Open has closed the code popup by the time the panel is built. The title and the page area
  // must both be in place before ShowPage fills them.
  const Box body = Open("Debug").Wide().Body();
  const Box bar = body.Row("pages").FillWidth();
  const auto previous = bar.RoundButton("previous", "icons/back");
  pageTitle_ = bar.Line("page").Grow().Aligned(anchor::Center);
  const auto next = bar.RoundButton("next", "icons/next");
  previous->OnClickAsObservable().Subscribe([this] { ShowPage(page_ - 1); }).AddTo(whileOpen_);
  next->OnClickAsObservable().Subscribe([this] { ShowPage(page_ + 1); }).AddTo(whileOpen_);
  pages_ = body.Stack("page").FillWidth().Height(PageHeight);
  ShowPage(0);
}

void DebugConsole::ShowPage(int page) {
  const OptionList& options = options_->Options();
  // The log and the profile come before the categories.
  constexpr int FirstCategoryPage = 2;
  const int count = static_cast<int>(options.Categories().size()) + FirstCategoryPage;
  // Wraps at both ends: with 3 categories there are 5 pages, so -1 becomes 4 and 5 becomes 0.
  page_ = (page + count) % count;
  // The old page's refreshes write to its rows every frame, so they stop before the rows are
  // destroyed.
  whileOnPage_.Clear();
  if (pageContent_) pageContent_->SetActive(false).Destroy();

  const ScrollPiece list = pages_->ScrollList().FillWidth().FillHeight();
  pageContent_ = list;
  if (page_ == 0) {
    pageTitle_->SetText("Console");
    const std::scoped_lock lock(logMutex_);
    list.Content()
        .Caption("log")
        .Verbatim()
        .Aligned(anchor::TopLeft)
        .Showing(fmt::to_string(fmt::join(log_, "\n")));
    return;
  }
  if (page_ == 1) {
    pageTitle_->SetText("Profile");
    AddProfileRows(list.Content(), *userData_);
    return;
  }
  // Page 2 shows category 0.
  const std::string& category = options.Categories()[page_ - FirstCategoryPage];
  pageTitle_->SetText(category);
  for (const Option& option : options.All()) {
    if (option.Category != category) continue;
    const auto refresh = AddOptionRow(list.Content(), option, whileOnPage_);
    // Fills the row at once; the subscription then keeps it in step with changes made elsewhere.
    refresh();
    EveryLateUpdate().Subscribe([refresh] { refresh(); }).AddTo(whileOnPage_);
  }
}

PopupFrame DebugConsole::Open(const char* title) {
  // One popup at a time: root_, whileOpen_ and keys_ hold the state of a single one.
  Close();
  root_ = scene_->Root().AddChild("DebugConsole");
  const PopupFrame frame = Kit(scene_->Services(), *root_).Popup("title");
  frame.Title().Showing(title);
  frame.GetCanvas()->SetWorldCamera({}).SetSortingOrder(SortingOrder);
  frame.Screen().On(Surface::Glass, 0);
  frame.CloseButton()->OnClickAsObservable().Subscribe([this] { Close(); }).AddTo(whileOpen_);

  // Keys are kept from the game, except while a field needs them.
  EveryLateUpdate()
      .Select([this] { return input_->WantsTextInput(); })
      .DistinctUntilChanged()
      .Subscribe([this](bool typing) {
        // Runs only when the need for text input changes. Typing gives the capture up, so Escape
        // closes the console from here only while no field wants text.
        keys_ = typing ? Subscription() : input_->Capture([this](Key key) {
          if (key == Key::Escape) Close();
        });
      })
      .AddTo(whileOpen_);
  return frame;
}

void DebugConsole::Close() {
  // Subscriptions end before the views that they touch. Open calls this too when nothing is
  // showing, hence the test of root_.
  whileOnPage_.Clear();
  whileOpen_.Clear();
  keys_.Dispose();
  if (root_) root_->SetActive(false).Destroy();
}

}  // namespace lorvane::debug
