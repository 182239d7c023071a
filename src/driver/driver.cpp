#include "driver/driver.h"

#include <algorithm>
#include <cmath>

#include "contracts/navigation/navigation_blocked_stream.h"
#include "desktop/game.h"
#include "engine/render/offscreen_renderer.h"
#include "navigation/popups/queue/popup_flow.h"
#include "navigation/views/i_navigation_manager.h"

namespace lorvane::driver {
namespace {

constexpr Vec2i DefaultSize{540, 960};

std::int64_t FramesIn(Seconds duration) { return std::llround(duration / Driver::FrameTime); }

}  // namespace

Driver::Driver(DriverOptions options) : clock_(options.Now) {
  if (options.Launch.Locale.empty()) options.Launch.Locale = "en";
  game_ = std::make_unique<desktop::Game>(
      options.Launch,
      desktop::Surroundings{
          .Clock = clock_, .Seed = options.Seed, .PixelSize = options.Launch.Size.value_or(DefaultSize)});
  StepFrame();
}

Driver::~Driver() = default;

Host& Driver::GetHost() {
  if (!game_) throw DriverError("the game has quit");
  return game_->GetHost();
}

Container& Driver::Services() {
  Scene* const scene = GetHost().Scenes().Current();
  return scene ? scene->Services() : GetHost().Services();
}

void Driver::StepFrame() {
  clock_.Advance(FrameTime);
  GetHost().Loop().Tick(FrameTime);
  if (GetHost().Lifecycle().IsQuitRequested()) Quit();
}

void Driver::Wait(Seconds duration) {
  for (std::int64_t frames = FramesIn(duration); frames > 0 && !HasQuit(); --frames) StepFrame();
}

bool Driver::WaitUntil(const Callback<bool()>& condition, Seconds limit) {
  for (std::int64_t frames = FramesIn(limit); !condition(); --frames) {
    if (frames <= 0 || HasQuit()) return false;
    StepFrame();
  }
  return true;
}

std::string Driver::SceneName() {
  const Scene* const scene = GetHost().Scenes().Current();
  return scene ? scene->Name() : std::string{};
}

contracts::ViewEntityId Driver::View() {
  const auto* manager = Services().TryResolve<navigation::INavigationManager>();
  return manager ? manager->Value().CurrentId() : contracts::ViewEntityId::None;
}

std::vector<std::string> Driver::Popups() {
  std::vector<std::string> names;
  if (const auto* queue = Services().TryResolve<navigation::IPopupFlowManager>()) {
    for (const navigation::PopupFlowEntityId id : queue->Shown()) names.emplace_back(NameOf(id));
  }
  return names;
}

bool Driver::IsBlocked() {
  const auto* blocked = Services().TryResolve<contracts::INavigationBlockedStream>();
  return blocked && blocked->IsBlocked();
}

std::vector<UiElement> Driver::Ui() { return ListUiElements(GetHost().GetStage()); }

std::optional<UiElement> Driver::Find(std::string_view pathTail) {
  std::vector<UiElement> matches = Ui();
  std::erase_if(matches, [&](const UiElement& element) { return !element.Matches(pathTail); });
  if (matches.empty()) return {};
  if (matches.size() == 1) return matches.front();
  if (std::ranges::count_if(matches, &UiElement::Tappable) == 1)
    return *std::ranges::find_if(matches, &UiElement::Tappable);
  throw DriverError(fmt::format("{} is ambiguous: {}, {}", pathTail, matches[0].Path, matches[1].Path));
}

UiElement Driver::Element(std::string_view pathTail) {
  std::optional<UiElement> element = Find(pathTail);
  if (!element) throw DriverError(fmt::format("{} is not visible", pathTail));
  return *std::move(element);
}

void Driver::Shot(const std::filesystem::path& file) {
  Stage& stage = GetHost().GetStage();
  if (!renderer_) renderer_ = std::make_unique<OffscreenRenderer>(stage.GetFont());
  if (!renderer_->Capture(stage.Drawing(), stage.GetScreen().PixelSize()).SavePng(file)) {
    throw DriverError("cannot write " + file.string());
  }
}

void Driver::Tap(std::string_view pathTail) {
  const UiElement element = Element(pathTail);
  if (!element.Tappable) throw DriverError(element.Path + " is not tappable");
  Press(element.Bounds.Center());
  Release();
}

void Driver::Send(InputEvent event) {
  GetHost().GetStage().GetInput().Post(std::move(event));
  StepFrame();
}

Vec2 Driver::ToScreen(Vec2 windowPoint) {
  return {windowPoint.x, static_cast<float>(GetHost().GetStage().GetScreen().PixelSize().y) - windowPoint.y};
}

void Driver::SetPaused(bool paused) {
  GetHost().Lifecycle().SetPaused(paused);
  StepFrame();
}

void Driver::Resize(Vec2i size) {
  GetHost().GetStage().GetScreen().Resize(size);
  StepFrame();
}

void Driver::Quit() {
  renderer_.reset();
  game_.reset();
}

}  // namespace lorvane::driver
