/*
 * Lays out a question popup: title, paragraph, and a row with a quiet cancel button beside a
 * confirm button in the caller's tone.
 */
#include "shell/system_popups/question_template.h"

#include "presentation/kit/kit.h"

namespace lorvane::shell {

navigation::SimpleConfirmCancelPopupFlowExposer BuildQuestion(presentation::Kit& kit,
                                                              const LocalizedString& title,
                                                              const LocalizedString& question,
                                                              const LocalizedString& confirmation,
                                                              presentation::Tone tone) {
  const auto popup = kit.Popup(title);
  popup.Body().Paragraph(question);
  const auto choices = popup.Body().Row("choices").FillWidth();
  // Built ahead of the return so that cancel is added to the row before confirm. Inside the
  // braces, which are evaluated left to right, confirm would come first.
  const auto cancel =
      choices.Button("cancel", presentation::Tone::Quiet, Text("Common/Cancel")).Width(0).Grow();
  return {{popup}, choices.Button("confirm", tone, confirmation).Width(0).Grow(), cancel};
}

}  // namespace lorvane::shell
