// Which picture an image shows in each edition, in what colour and at what size.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "presentation/edition/project.h"

namespace lorvane::presentation {

struct SpriteReference {
  struct ProjectOverride {
    presentation::Projects Projects = Projects::None;
    std::optional<std::string> NameOverride;
    std::optional<Color> ColorOverride;
  };

  std::string nameReference;
  std::optional<Color> colorOverride;
  std::vector<ProjectOverride> nameReferenceOverrides;
  // The editions in which the image is switched off instead of loaded.
  Projects imageDisableProjectFilter = Projects::None;
  bool setReferenceSize = false;
  bool setReferenceHeight = false;
  bool setReferenceWidth = false;
  bool setReferencePivot = false;
  // Nothing happens while the game runs.
  bool cleanOnly = false;

  // The last override for the edition that changes the name wins.
  std::string GetNameReferenceForProject(Projects project = Project::Current) const;
  // The last override for the edition wins, even one that changes no colour.
  std::optional<Color> GetColorOverrideForProject(Projects project = Project::Current) const;
};

}  // namespace lorvane::presentation
