/*
 * Connects a TextEntry, which holds the text and caret, with the keyboard and the parts that show
 * them. A non-null input_ means focus: Select sets it and subscribes to keys, typing and presses,
 * and ReleaseKeyboard undoes both. Edits change the entry first and then call ShowEntry, which
 * updates the label, placeholder and caret and reports a changed text.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/frame_loop.h"
#include "engine/scene/stage.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"

namespace lorvane::inline engine {
namespace {

constexpr double BlinkPeriodSeconds = 1;

}  // namespace

TextField& TextField::SetText(std::string_view text) {
  entry_.SetText(text);
  ShowEntry();
  return *this;
}

TextField& TextField::SetCharacterLimit(int limit) {
  entry_.SetLimit(static_cast<std::size_t>(std::max(limit, 0)));
  return *this;
}

void TextField::Select() {
  if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable()) return;
  input_ = &GetStage()->GetInput();
  input_->BeginTextInput();
  input_->KeyPressed().Subscribe([this](Key key) { HandleKey(key); }).AddTo(whileFocused_);
  input_->TextTyped()
      .Subscribe([this](const std::string& typed) {
        entry_.Insert(typed);
        ShowEntry();
      })
      .AddTo(whileFocused_);
  input_->FingerDown()
      .Subscribe([this](Vec2 point) {
        if (!Object().WorldRect().Contains(point)) Deselect();
      })
      .AddTo(whileFocused_);
  entry_.Apply(Key::End);
  ShowEntry();
  RefreshState();
  selected_.OnNext({});
}

void TextField::Deselect() {
  if (!IsFocused()) return;
  ReleaseKeyboard();
  editEnded_.OnNext(std::string(Text()));
}

void TextField::OnAdded() {
  parts_.Text->SetMarkup(false);
  ShowEntry();
}

void TextField::Update() {
  if (!IsFocused()) return;
  // Interaction may be forbidden by a canvas group above, so this is asked anew in each frame.
  if (!IsInteractable()) return Deselect();
  blinkSeconds_ += FrameLoop::Current().UnscaledDeltaTime().count();
  parts_.Caret->Object().SetActive(std::fmod(blinkSeconds_, BlinkPeriodSeconds) < BlinkPeriodSeconds / 2);
}

// Tells nobody: whoever listens may be going away with the field.
void TextField::OnDisable() {
  if (IsFocused()) ReleaseKeyboard();
  Selectable::OnDisable();
}

void TextField::OnPointerClick(const PointerEvent& event) {
  Select();
  if (IsFocused()) PlaceCaretNear(event.Position);
}

void TextField::ReleaseKeyboard() {
  // Clears input_ before the rest, so that ShowEntry hides the caret and RefreshState leaves the
  // selected state.
  std::exchange(input_, nullptr)->EndTextInput();
  whileFocused_.Clear();
  ShowEntry();
  RefreshState();
}

void TextField::HandleKey(Key key) {
  if (key == Key::Enter) submitted_.OnNext(std::string(Text()));
  if (key == Key::Enter || key == Key::Escape) return Deselect();
  entry_.Apply(key);
  ShowEntry();
}

void TextField::PlaceCaretNear(Vec2 worldPoint) {
  Label& label = *parts_.Text;
  const float x = label.Object().ToLocal(worldPoint).x;
  const int letters = static_cast<int>(utf8::Length(Text()));
  // Stops at the first letter whose middle is not left of the point. With letters 10 wide, a press
  // at 14 passes the middle at 5 but not the one at 15, so the caret lands at 1.
  int caret = 0;
  while (caret < letters && x > (label.CaretX(caret) + label.CaretX(caret + 1)) / 2) ++caret;
  entry_.SetCaret(static_cast<std::size_t>(caret));
  ShowEntry();
}

void TextField::ShowEntry() {
  // Compared before the label gets the new text, so mere caret moves are not reported.
  const bool changed = parts_.Text->Text() != Text();
  parts_.Text->SetText(Text());
  if (parts_.Placeholder) parts_.Placeholder->SetActive(Text().empty());
  parts_.Caret->Object().SetActive(IsFocused());
  blinkSeconds_ = 0;
  FollowCaret();
  if (changed) valueChanged_.OnNext(std::string(Text()));
}

void TextField::FollowCaret() {
  SceneObject& text = parts_.Text->Object();
  float slide = 0;
  if (IsFocused()) {
    SceneObject& caret = parts_.Caret->Object();
    const float x = parts_.Text->CaretX(static_cast<int>(entry_.Caret()));
    caret.SetLocalPosition({x, text.LocalRect().Center().y});
    // Zero while the caret fits. With the right edge at 300, a caret 2 wide and x at 350, the text
    // slides by -52.
    slide = std::min(text.LocalRect().Max.x - caret.Size().x - x, 0.f);
  }
  text.SetPosition({slide, text.Position().y});
}

}  // namespace lorvane::inline engine
