// Components that take an object out of some editions, or keep it in.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"
#include "presentation/edition/project.h"
#include "presentation/edition/referenced_asset_holder.h"

namespace lorvane::presentation {

// Removes its own object on waking if the filter includes the current edition. An empty filter
// removes it in none.
class DestroyObjectByProject final : public Component, public ISceneObjectProvider {
 public:
  explicit DestroyObjectByProject(Projects destroyProjectFilter) : filter_(destroyProjectFilter) {}

  Projects Filter() const { return filter_; }
  // One shared edition is enough: a filter of Lorvane | Pimbel is 5, and 5 & 4 is not zero.
  bool IsDestroyRequired(Projects projects = Project::Current) const { return Holds(filter_, projects); }
  SceneObject& GetSceneObject() const override { return Object(); }

 private:
  void Awake() override;

  Projects filter_;
};

// Each kind has its own bit, so that kinds can be joined in one filter. A new kind also needs its
// class name in the table of DoesPreventDestructionOf, or no name will match it.
enum class PreventionTypeFlags : std::int32_t {
  None = 0,
  ParticleSystem = 1,
  ShineEffect = 2,
  MusicFadeBehaviour = 4
};

// DoesPreventDestructionOf also tests membership with this: joining a kind already held changes
// nothing, as in 5 | 4 == 5.
constexpr PreventionTypeFlags operator|(PreventionTypeFlags left, PreventionTypeFlags right) {
  return static_cast<PreventionTypeFlags>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}

// Only answers questions and destroys or keeps nothing itself. A component is covered when the
// edition is in one filter and its kind in the other.
class PreventDestruction : public Component {
 public:
  PreventDestruction(PreventionTypeFlags typeFilter, Projects preventProjectFilter)
      : typeFilter_(typeFilter), preventProjectFilter_(preventProjectFilter) {}

  bool IsPreventRequired(Projects projects = Project::Current) const {
    return Holds(preventProjectFilter_, projects);
  }
  // By the name of the component's class, in any case.
  bool DoesPreventDestructionOf(std::string_view componentType) const;

 private:
  PreventionTypeFlags typeFilter_;
  Projects preventProjectFilter_;
};

// Adds nothing to the base, but as a type of its own it can be told apart from
// PreventReferenceDestruction.
class PreventComponentDestruction final : public PreventDestruction {
 public:
  using PreventDestruction::PreventDestruction;
};

class PreventReferenceDestruction final : public PreventDestruction {
 public:
  using PreventDestruction::PreventDestruction;
};

}  // namespace lorvane::presentation
