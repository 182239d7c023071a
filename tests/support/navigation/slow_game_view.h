// A game view that reports nothing when it opens, so that navigation stays busy until it is told to.
#pragma once

#include "navigation/views/view_entity.h"

namespace lorvane::navigation {

class SlowGameView final : public ViewEntity {
 public:
  SlowGameView() : ViewEntity(contracts::ViewEntityId::Game) {}
  void Open(ViewEntity*) override {}
  using ViewEntity::InformOpened;
};

}  // namespace lorvane::navigation
