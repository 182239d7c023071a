// Lets the player try one name after another, for as long as its popup is open.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localized_string.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class Button;
class Label;
class TextField;
}  // namespace lorvane::inline engine

namespace lorvane::contracts {
class IPseudoChangedStream;
}

namespace lorvane::presentation {
class Box;
}

namespace lorvane::backend {
class IUserService;
}

namespace lorvane::screens {

// Filled by position in AddPseudoEditor, so the order of the fields must match there; the two
// labels have the same type and would swap unnoticed.
struct PseudoEditor {
  Ref<TextField> PseudoField;
  Ref<Button> EditButton;
  Ref<Label> ErrorMessageText;
  Ref<Label> ValidationMessageText;
};

PseudoEditor AddPseudoEditor(const presentation::Box& body);

class LeaderboardPseudoChangePopupController final : public AbstractController<> {
 public:
  // The widgets are built first and handed over; the controller only drives them.
  explicit LeaderboardPseudoChangePopupController(PseudoEditor editor) : editor_(std::move(editor)) {}

 private:
  // The task takes the controller's lifetime token, which is what ends its endless loop.
  void InitializeController() override { Tasks.Forget(EditNames(Lifetime())); }
  Task<> EditNames(CancellationToken token);
  Task<std::string> ReadName(CancellationToken token);
  Task<> Submit(std::string newName, CancellationToken token);
  void SetEditable(bool editable) const;

  Inject<backend::IUserService> userService_{*this};
  Inject<contracts::IPseudoChangedStream> pseudoChanged_{*this};

  PseudoEditor editor_;
  // The last name the server gave or accepted; empty until the first fetch succeeds, and editing
  // starts only after that.
  std::string serverName_;
};

}  // namespace lorvane::screens
