// Gives a button its edition's pictures for the states other than the normal one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "presentation/edition/project.h"
#include "presentation/edition/referenced_asset_holder.h"

namespace lorvane::inline engine {
class Assets;
}

namespace lorvane::presentation {

struct ButtonReference {
  struct Names {
    std::string HighlightedNameReference;
    std::string PressedNameReference;
    std::string SelectedNameReference;
    std::string DisabledNameReference;
  };
  struct ProjectOverride {
    presentation::Projects Projects = Projects::None;
    Names NameOverride;
  };

  Names nameReferences;
  std::vector<ProjectOverride> nameReferenceOverrides;
  // The editions in which the button is switched off.
  Projects ignoredProjectFilter = Projects::None;

  // The last override for the edition wins as a whole, empty names included.
  const Names& GetNameReferencesForProject(Projects project = Project::Current) const;
};

class ReferencedButtonHolder final : public Component,
                                     public IReferencedAssetHolder,
                                     public ISceneObjectProvider {
 public:
  // `face` is the image that changes; a state without a picture shows the one it has at first.
  ReferencedButtonHolder(Ref<Button> button, Ref<Image> face, ButtonReference reference)
      : button_(std::move(button)), face_(std::move(face)), reference_(std::move(reference)) {}

  bool IsIgnored(Projects projects = Project::Current) const {
    return Holds(reference_.ignoredProjectFilter, projects);
  }
  SceneObject& GetSceneObject() const override { return Object(); }

 private:
  void Awake() override;
  void Load(SelectionState state, const std::string& address);
  void ShowState();

  Inject<Assets> assets_{*this};
  Ref<Button> button_;
  Ref<Image> face_;
  ButtonReference reference_;
  std::map<SelectionState, Sprite> pictures_;
  // Kept here while a state's picture covers it.
  std::optional<Sprite> normalPicture_;
};

}  // namespace lorvane::presentation
