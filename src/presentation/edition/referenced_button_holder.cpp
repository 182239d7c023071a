/*
 * Loads a picture for each of four button states and shows the one for the present state. Finished
 * loads and state changes both go through ShowState, so a picture that arrives late appears at
 * once if its state is on.
 */
#include "presentation/edition/referenced_button_holder.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace lorvane::presentation {

// The result refers into this object, so it must not outlive it or a change to the overrides.
const ButtonReference::Names& ButtonReference::GetNameReferencesForProject(Projects project) const {
  const Names* names = &nameReferences;
  for (const ProjectOverride& entry : nameReferenceOverrides) {
    if (Holds(entry.Projects, project)) names = &entry.NameOverride;
  }
  return *names;
}

void ReferencedButtonHolder::Awake() {
  // An ignored button neither loads pictures nor listens for state changes.
  if (IsIgnored()) return button_->SetEnabled(false);
  const ButtonReference::Names& names = reference_.GetNameReferencesForProject();
  Load(SelectionState::Disabled, names.DisabledNameReference);
  Load(SelectionState::Highlighted, names.HighlightedNameReference);
  Load(SelectionState::Selected, names.SelectedNameReference);
  Load(SelectionState::Pressed, names.PressedNameReference);
  button_->StateChanged().Subscribe([this] { ShowState(); }).AddTo(Disposable);
}

void ReferencedButtonHolder::Load(SelectionState state, const std::string& address) {
  assets_->Load<Sprite>(address)
      .Subscribe([this, state, address](const Sprite& sprite) {
        // Nothing is stored on failure, so this state falls back to the normal picture.
        if (!sprite) return log::Error("Cannot load {}", address);
        pictures_[state] = sprite;
        ShowState();
      })
      .AddTo(Disposable);
}

void ReferencedButtonHolder::ShowState() {
  if (const auto picture = pictures_.find(button_->State()); picture != pictures_.end()) {
    // Saved only when nothing is covered yet: going straight from Highlighted to Pressed would
    // otherwise record the highlighted picture as the normal one.
    if (!normalPicture_) normalPicture_ = face_->GetSprite();
    face_->SetSprite(picture->second);
  } else if (normalPicture_) {
    // Emptying the store lets the next covering save whatever picture the face has by then.
    face_->SetSprite(*std::exchange(normalPicture_, std::nullopt));
  }
}

}  // namespace lorvane::presentation
