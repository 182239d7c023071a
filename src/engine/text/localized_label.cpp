/*
 * Writes a translated text into the label on the same object. `Show` may come before injection:
 * the text then waits until `OnInjected` subscribes.
 */
#include "engine/text/localized_label.h"

#include "engine/text/localization.h"
#include "engine/ui/label.h"

namespace lorvane::inline engine {

void LocalizedLabel::Show(LocalizedString text) {
  text_ = std::move(text);
  Refresh();
}

void LocalizedLabel::OnInjected() {
  // Set first, since subscribing delivers the current locale at once and `Refresh` would otherwise
  // skip it.
  ready_ = true;
  localization_->SelectedLocaleStream().Subscribe([this] { Refresh(); }).AddTo(Disposable);
}

void LocalizedLabel::Refresh() {
  if (ready_ && IsAlive() && !text_.IsEmpty()) Object().Get<Label>()->SetText(localization_->Get(text_));
}

Label& ShowText(Label& label, LocalizedString text) {
  if (text.IsEmpty()) return ShowText(label, "");
  if (label.IsAlive()) label.Object().GetOrAdd<LocalizedLabel>().Show(std::move(text));
  return label;
}

Label& ShowText(Label& label, std::string_view text) {
  // Cleared first, or the next change of language would overwrite the plain text.
  if (const auto localized = label.Object().Get<LocalizedLabel>()) localized->Show({});
  return label.SetText(text);
}

}  // namespace lorvane::inline engine
