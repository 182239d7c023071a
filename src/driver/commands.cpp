/*
 * Turns a line of text into a call on the driver and its outcome into JSON. Execute takes the
 * first word, finds it in the Commands table and runs its function on a Call, which carries the
 * driver, the unread arguments and the answer so far. Functions that have something to report add
 * fields to that answer. A failure travels as an exception up to Execute, which then drops the
 * partly filled answer and returns the error alone.
 */
#include "driver/commands.h"

#include <algorithm>
#include <cmath>

#include "debug/options/debug_options_controller.h"
#include "driver/arguments.h"
#include "driver/driver.h"
#include "platform/faults.h"

namespace lorvane::driver {
namespace {

// What a command works with; it adds whatever it has to say to the answer.
struct Call {
  Driver& Game;
  Arguments Args;
  // Starts as a success, so a command with nothing to report, such as press, leaves it as it is.
  Json Answer = Json::Object{{"ok", true}};
};

Json DescribeLevel(const std::optional<data::LevelData>& level) {
  if (!level) return nullptr;
  // Indexed by the level kind's number, so the order here must follow the enum's.
  static constexpr const char* Kinds[] = {"Main", "DailyPuzzle", "ExpertMode"};
  Json::Array words;
  for (const data::PuzzleData::Word& word : level->Words()) {
    // The words listed so far number the current one: at the third word the size is 2, which is
    // its index in the saved data.
    const bool found = level->SavedData().IsWordDiscovered(static_cast<int>(words.size()));
    words.push_back(Json::Object{{"text", word.word},
                                 {"x", int{word.x}},
                                 {"y", int{word.y}},
                                 {"horizontal", word.isHorizontal},
                                 {"bounty", word.isBounty},
                                 {"found", found}});
  }
  return Json::Object{{"kind", Kinds[static_cast<int>(level->LevelKind())]},
                      {"index", level->OverallIndex()},
                      {"letters", level->Letters()},
                      {"width", int{level->PuzzleData().width}},
                      {"height", int{level->PuzzleData().height}},
                      {"words", words}};
}

void State(Call& call) {
  call.Answer.Set("scene", call.Game.SceneName());
  call.Answer.Set("view", std::string(NameOf(call.Game.View())));
  call.Answer.Set("popups", Json::ArrayOf(call.Game.Popups()));
  call.Answer.Set("blocked", call.Game.IsBlocked());
  // Taking the errors clears them, so a second state in a row reports just what was logged in
  // between.
  call.Answer.Set("errors", Json::ArrayOf(call.Game.TakeErrors()));
  call.Answer.Set("level", DescribeLevel(call.Game.Level()));
}

Json Describe(const UiElement& element) {
  const Rect box = element.Bounds;
  // Position and size are rounded separately, so a box from 10.4 to 20.8 is reported at 10 with a
  // width of 10, though its far edge rounds to 21.
  const auto whole = [](float pixels) { return std::lround(pixels); };
  return Json::Object{
      {"path", element.Path},
      {"text", element.Text},
      {"rect", Json::ArrayOf(std::array{box.Min.x, box.Min.y, box.Width(), box.Height()}, whole)},
      {"tappable", element.Tappable},
      {"overflows", element.Overflows},
      {"missing", element.Missing}};
}

void Wait(Call& call) {
  const Seconds duration = call.Args.Duration();
  // The driver would run no frames for a negative time, so it is refused here rather than answered
  // as a success.
  if (duration < Seconds::zero()) throw DriverError("frames cannot run backwards");
  call.Game.Wait(duration);
}

void Fault(Call& call) {
  auto& faults = call.Game.Services().Resolve<platform::Faults>();
  if (!call.Args.AtEnd()) {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // not fixed and the target comes before the mode.
    const std::string_view target = call.Args.Word();
    return faults.Set(target, call.Args.Word());
  }
  Json targets = Json::Object{};
  for (const auto& [name, target] : faults.Targets()) {
    targets.Set(name, Json::Object{{"modes", Json::ArrayOf(target.Modes)}, {"current", target.Current}});
  }
  call.Answer.Set("targets", std::move(targets));
}

void ListOptions(Call& call) {
  const auto describe = [](const debug::Option& option) -> Json {
    return Json::Object{{"category", option.Category},
                        {"name", option.Name},
                        {"kind", std::string(NameOf(option.What))},
                        {"value", option.Read ? Json(option.Read()) : Json(nullptr)}};
  };
  const auto& options = call.Game.Services().Resolve<debug::DebugOptionsController>().Options();
  call.Answer.Set("options", Json::ArrayOf(options.All(), describe));
}

void UseOption(Call& call) {
  const std::string_view name = call.Args.Word();
  const std::string value =
      call.Args.AtEnd() ? call.Game.Option(name) : call.Game.Option(name, call.Args.Rest());
  call.Answer.Set("value", value);
}

struct Command {
  std::string_view Name;
  void (*Run)(Call&);
};

constexpr Command Commands[] = {
    {"wait", Wait},
    {"skip", [](Call& call) { call.Game.Skip(call.Args.Duration()); }},
    {"state", State},
    {"ui", [](Call& call) { call.Answer.Set("elements", Json::ArrayOf(call.Game.Ui(), Describe)); }},
    {"tap", [](Call& call) { call.Game.Tap(call.Args.Rest()); }},
    {"trace", [](Call& call) { call.Game.Trace(call.Args.Rest()); }},
    {"press", [](Call& call) { call.Game.Press(call.Args.Point()); }},
    {"move", [](Call& call) { call.Game.Move(call.Args.Point()); }},
    {"release", [](Call& call) { call.Game.Release(); }},
    {"wheel", [](Call& call) { call.Game.Wheel(static_cast<float>(call.Args.Number())); }},
    {"type", [](Call& call) { call.Game.Type(call.Args.Rest()); }},
    {"backspace", [](Call& call) { call.Game.Strike(Key::Backspace); }},
    {"enter", [](Call& call) { call.Game.Enter(); }},
    {"back", [](Call& call) { call.Game.Back(); }},
    {"pause", [](Call& call) { call.Game.SetPaused(true); }},
    {"resume", [](Call& call) { call.Game.SetPaused(false); }},
    {"resize", [](Call& call) { call.Game.Resize(desktop::ParseSize(call.Args.Word())); }},
    {"shot", [](Call& call) { call.Game.Shot(call.Args.Rest()); }},
    {"fault", Fault},
    {"options", ListOptions},
    {"option", UseOption},
    {"quit", [](Call& call) { call.Game.Quit(); }},
};

}  // namespace

Json Execute(Driver& driver, std::string_view line) {
  try {
    Call call{driver, Arguments(line)};
    // An empty line throws here, inside the try, and so is answered as a failure too.
    const std::string_view name = call.Args.Word();
    const auto command = std::ranges::find(Commands, name, &Command::Name);
    if (command == std::end(Commands)) throw DriverError(fmt::format("there is no command {}", name));
    command->Run(call);
    return call.Answer;
  } catch (const std::exception& error) {
    return Json::Object{{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace lorvane::driver
