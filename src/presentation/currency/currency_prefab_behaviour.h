// One flying currency icon that trails particles.
#pragma once

#include <vector>

#include "engine/ui/particle_system.h"

namespace lorvane::presentation {

class CurrencyPrefabBehaviour final : public Component {
 public:
  explicit CurrencyPrefabBehaviour(std::vector<Ref<ParticleSystem>> particleSystems = {})
      : particleSystems_(std::move(particleSystems)) {}

  // Holds the particles back until the icon leaves.
  void Init(Seconds delay) const {
    for (const auto& system : particleSystems_) {
      ParticleSettings& settings = system->Settings();
      settings.StartDelay += settings.SimulationSpeed * static_cast<float>(delay.count());
    }
  }

 private:
  std::vector<Ref<ParticleSystem>> particleSystems_;
};

}  // namespace lorvane::presentation
