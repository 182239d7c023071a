// Components that fetch a timeline or a child template by address.
#pragma once

#include <string>

#include "engine/animation/timeline_player.h"

namespace lorvane::inline engine {
class Assets;
}

namespace lorvane::presentation {

class AddressablesHelper;

// The timeline is one that was given to Assets::Add, written against Target::Self(). It needs no more than
// the assets, so a scene without templates can have one too.
class ReferencedTimelineHolder final : public Component {
 public:
  ReferencedTimelineHolder(Ref<TimelinePlayer> director, std::string nameReference, bool loadOnAwake = true)
      : director_(std::move(director)), nameReference_(std::move(nameReference)), loadOnAwake_(loadOnAwake) {}

  // After a failure the player keeps the timeline it had.
  void LoadReferencedAsset();

 private:
  void Awake() override;

  Inject<Assets> assets_{*this};
  Ref<TimelinePlayer> director_;
  std::string nameReference_;
  bool loadOnAwake_;
};

// Instantiates a template under its own object, at the world's origin.
class PrefabLoader final : public Component {
 public:
  explicit PrefabLoader(std::string nameReference) : nameReference_(std::move(nameReference)) {}

 private:
  void Awake() override;

  Inject<AddressablesHelper> addressables_{*this};
  std::string nameReference_;
};

// Marks an object that holds a template.
class PrefabHolder final : public Component {};

}  // namespace lorvane::presentation
