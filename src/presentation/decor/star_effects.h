// A row of stars that light up one after another, and a stand on which to try them against backdrops.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace lorvane::presentation {

// The down arrow plays it again.
class StarFxController final : public Component {
 public:
  StarFxController(std::vector<Ref<SceneObject>> starFx, int starCount, float delaySeconds)
      : starFx_(std::move(starFx)), starCount_(starCount), delay_(delaySeconds) {}

  void SetStarCount(int count) { starCount_ = count; }
  void Reset();

 private:
  void Start() override { Reset(); }
  void Update() override;

  std::vector<Ref<SceneObject>> starFx_;
  int starCount_;
  float delay_;
  int shown_ = 0;
  float untilNext_ = 0;
  bool ended_ = false;
};

// Each change replaces the effects on show, which are made below its object.
class VfxController final : public Component {
 public:
  using Effect = std::function<void(SceneObject& root)>;
  static constexpr std::size_t StarImages = 5;

  // Background effect 0 stands for none.
  VfxController(std::array<std::vector<Effect>, StarImages> starFx, std::vector<Effect> bgFx)
      : starFx_(std::move(starFx)), bgFx_(std::move(bgFx)) {}

  void ChangedStarImage(int value) { Choose(starImage_, value); }
  void ChangedStarFX(int value) { Choose(starEffect_, value); }
  void ChangedLevel(int value) { Choose(level_, value); }
  void ChangedBgFx(int value) { Choose(background_, value); }
  void PlayStarFX();

 private:
  void Choose(int& choice, int value);

  std::array<std::vector<Effect>, StarImages> starFx_;
  std::vector<Effect> bgFx_;
  Ref<SceneObject> effects_;
  int starImage_ = 0;
  int starEffect_ = 0;
  int level_ = 3;
  int background_ = 1;
};

}  // namespace lorvane::presentation
