// Shows its object only to players who are signed in, or only to those who are not. It decides once.
#pragma once

#include "data/profile/user_data.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace lorvane::engagement {

class UserConnectedAvailabilityBehaviour final : public Component {
 public:
  explicit UserConnectedAvailabilityBehaviour(bool availableOnConnected)
      : availableOnConnected_(availableOnConnected) {}

 private:
  void Start() override { Object().SetActive(availableOnConnected_ == userData_->Connected()); }

  Inject<data::UserData> userData_{*this};
  bool availableOnConnected_;
};

}  // namespace lorvane::engagement
