// The parts of the end-of-level screen that each edition may dress in its own way.
#pragma once

#include "presentation/animation/playable_asset_data.h"
#include "presentation/edition/destroy_object_by_project.h"
#include "presentation/edition/thematized_fields.h"
#include "presentation/labels/level_name_label_behaviour.h"

namespace lorvane::modes {

// The picture and the headline at the top of the screen.
struct LevelCompleteFrameExposer {
  Ref<SceneObject> Root;
  presentation::PlayableAssetData viewInPlayableData;
  presentation::PlayableAssetData viewOutPlayableData;
  Ref<presentation::LevelNameLabelBehaviour> LevelNameLabelBehaviour;
};

class EndGameVariant : public Component, public presentation::IThematizedSerializer {
 public:
  SceneObject& GetSceneObject() const override { return Object(); }
  presentation::Projects Filters() const override { return destroyObjectByProject->Filter(); }
  bool HasFilter() const override { return static_cast<bool>(destroyObjectByProject); }

  // Empty for a variant that every edition keeps.
  Ref<presentation::DestroyObjectByProject> destroyObjectByProject;
};

struct EndGameFrameSerializer final : EndGameVariant {
  LevelCompleteFrameExposer levelCompleteFrame;
  LevelCompleteFrameExposer chapterCompleteFrame;
  LevelCompleteFrameExposer worldCompleteFrame;
};

struct EndGameAnimationsSerializer final : EndGameVariant {
  // These three reveal the buttons that the screen then waits for.
  presentation::PlayableAssetData viewInNextPlayableData;
  presentation::PlayableAssetData viewInRewardedPlayableData;
  presentation::PlayableAssetData fromRewardedNextChapterPlayableData;
  presentation::PlayableAssetData viewOutPlayableData;
};

struct EndGameLeagueButtonSerializer final : EndGameVariant {
  Ref<SceneObject> leagueSlot;
};

}  // namespace lorvane::modes
