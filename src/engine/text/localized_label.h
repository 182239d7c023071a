// Keeps the label on its object showing a translated text.
#pragma once

#include "engine/scene/component.h"
#include "engine/text/localized_string.h"

namespace lorvane::inline engine {

class Label;
class Localization;

// It writes as soon as it is on stage, active or not, and again at each change of language.
class LocalizedLabel final : public Component {
 public:
  const LocalizedString& Shown() const { return text_; }
  // An empty reference leaves the label to others.
  void Show(LocalizedString text);

 private:
  void OnInjected() override;
  void Refresh();

  Inject<Localization> localization_{*this};
  LocalizedString text_;
  bool ready_ = false;
};

// ShowText(*title, Text("Shop/Title")): adds the component if the label has none yet.
Label& ShowText(Label& label, LocalizedString text);
// Plain text, in place of any translated one.
Label& ShowText(Label& label, std::string_view text);

}  // namespace lorvane::inline engine
