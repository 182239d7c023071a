// A control for typing one line of text.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/selectable.h"
#include "engine/ui/text_entry.h"

namespace lorvane::inline engine {

class Graphic;
class Input;
class Label;

// A tap gives it the keyboard. Enter, Escape, a press elsewhere, hiding or disabling it end the edit.
class TextField final : public Selectable {
 public:
  struct Parts {
    // Left-aligned and stretched over a masked parent, inside which it slides to keep the caret in view.
    Ref<Label> Text;
    // On a child of the text's object.
    Ref<Graphic> Caret;
    // Shown while the text is empty. Optional.
    Ref<SceneObject> Placeholder;
  };

  explicit TextField(Parts parts) : parts_(std::move(parts)) {}

  const std::string& Text() const { return entry_.Text(); }
  TextField& SetText(std::string_view text);
  // Limits typing, in UTF-16 units; 0 sets no limit.
  TextField& SetCharacterLimit(int limit);

  bool IsFocused() const { return input_ != nullptr; }
  void Select();
  void Deselect();

  Observable<std::string> OnValueChanged() { return valueChanged_; }
  Observable<Unit> OnSelect() { return selected_; }
  // Enter only. OnEndEdit follows.
  Observable<std::string> OnSubmit() { return submitted_; }
  Observable<std::string> OnEndEdit() { return editEnded_; }

 private:
  void OnAdded() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;
  bool IsSelected() const override { return IsFocused(); }

  void ReleaseKeyboard();
  void HandleKey(Key key);
  void PlaceCaretNear(Vec2 worldPoint);
  // After any change to the entry.
  void ShowEntry();
  void FollowCaret();

  Parts parts_;
  TextEntry entry_;
  // Set while focused.
  Input* input_ = nullptr;
  CompositeDisposable whileFocused_;
  double blinkSeconds_ = 0;
  Subject<Unit> selected_;
  Subject<std::string> valueChanged_, submitted_, editEnded_;
};

}  // namespace lorvane::inline engine
