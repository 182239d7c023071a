/*
 * Builds one row of the debug console for an option: its name in words, then an editor that suits
 * its kind. User input goes to the option through Run or Write, and the returned function brings
 * the option's current value back to the row. The callbacks hold the option by reference, so it
 * must outlive both the row and the subscriptions in `life`.
 */
#include "debug/console/option_rows.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "presentation/controls/improved_toggle.h"
#include "presentation/kit/kit.h"

namespace lorvane::debug {
namespace {

using namespace presentation;
using Refresh = std::function<void()>;

constexpr float EditorWidth = 340;
constexpr float StepperSize = 84;

// "GoToLastLevel" becomes "Go To Last Level", and "Cheat7DaysUI" "Cheat 7 Days UI", which can wrap.
std::string InWords(std::string_view name) {
  std::string words;
  for (const char letter : name) {
    // The character tests of <cctype> are undefined for negative values, which a plain char can
    // have.
    const auto at = static_cast<unsigned char>(letter);
    const auto before = static_cast<unsigned char>(words.empty() ? ' ' : words.back());
    // A capital starts a word only after a small letter or a digit, so "UI" stays whole. A digit
    // does so only after a letter, so "12" stays whole too. At the start `before` is a space,
    // which matches neither case, and no space is put in front.
    const bool wordStarts = std::isupper(at) ? std::islower(before) || std::isdigit(before)
                                             : std::isdigit(at) && std::isalpha(before);
    if (wordStarts) words += ' ';
    words += letter;
  }
  return words;
}

Refresh AddButton(const Box& row, const Option& option, CompositeDisposable& life) {
  const auto button = row.Button("run", Tone::Teal).Small();
  button.Caption().Showing("Run");
  button->OnClickAsObservable().Subscribe([&option] { option.Run(); }).AddTo(life);
  // A button has no value to show, but the caller runs the refresh regardless, so it must be a
  // function that can be called.
  return [] {};
}

Refresh AddValue(const Box& row, const Option& option) {
  const auto value = row.Caption("value").Width(EditorWidth).Verbatim();
  return [value, &option] {
    const std::string read = option.Read();
    value.Showing(read.empty() ? "None" : read);
  };
}

Refresh AddSwitch(const Box& row, const Option& option, CompositeDisposable& life) {
  const auto toggle = row.Switch("value");
  toggle->AsObservable().Subscribe([&option](bool on) { option.Write(on ? "true" : "false"); }).AddTo(life);
  return [toggle, &option] {
    // Anything but exactly "true" counts as off. The switch is touched only when it differs from
    // the option, since this runs every frame.
    if (const bool on = option.Read() == "true"; on != toggle->IsSelected()) toggle->SetSelected(on);
  };
}

Refresh AddField(const Box& row, const Option& option, CompositeDisposable& life) {
  const auto field = row.TextField("value").Width(EditorWidth);
  field->OnSubmit().Subscribe([&option](const std::string& text) { option.Write(text); }).AddTo(life);
  return [field, &option] {
    // Left alone while it has the focus, or the next frame's refresh would overwrite what is being
    // typed.
    if (!field->IsFocused()) field->SetText(option.Read());
  };
}

void Step(const Option& option, int by) {
  const auto count = std::ssize(option.Choices);
  const auto current = std::ranges::find(option.Choices, option.Read()) - option.Choices.begin();
  // Adding the count keeps the sum from going negative: with 3 choices, a step of -1 from 0 gives
  // (0 - 1 + 3) % 3 = 2, and a step of 1 from 2 gives 0. There must be at least one choice, as the
  // count is the divisor.
  option.Write(option.Choices[(current + by + count) % count]);
}

Refresh AddStepper(const Box& row, const Option& option, CompositeDisposable& life) {
  const auto previous = row.RoundButton("previous", "icons/back", StepperSize);
  const auto value =
      row.Line("value").Width(EditorWidth - StepperSize).Sized(look::CaptionSize).Aligned(anchor::Center);
  const auto next = row.RoundButton("next", "icons/next", StepperSize);
  // The buttons only write the option. The new value appears when the refresh reads it back, so
  // the label shows what the option really holds.
  previous->OnClickAsObservable().Subscribe([&option] { Step(option, -1); }).AddTo(life);
  next->OnClickAsObservable().Subscribe([&option] { Step(option, 1); }).AddTo(life);
  return [value, &option] {
    const std::string read = option.Read();
    value.Showing(read.empty() ? "None" : read);
  };
}

}  // namespace

Refresh AddOptionRow(const Box& list, const Option& option, CompositeDisposable& life) {
  const Box row = list.ListRow(option.Name);
  row.Paragraph("name")
      .Grow()
      .Sized(look::CaptionSize)
      .Aligned(anchor::Left)
      .Showing(InWords(option.DisplayName));
  // Kinds without a case of their own are edited as text.
  switch (option.What) {
    case Option::Kind::Action: return AddButton(row, option, life);
    case Option::Kind::ReadOnly: return AddValue(row, option);
    case Option::Kind::Boolean: return AddSwitch(row, option, life);
    case Option::Kind::Enumeration: return AddStepper(row, option, life);
    default: return AddField(row, option, life);
  }
}

}  // namespace lorvane::debug
