// Stars that fly from a cell to the daily puzzle's gauge.
#pragma once

#include "engine/scene/scene_object.h"
#include "presentation/currency/add_currency_data.h"

namespace lorvane::modes {

struct AddStarData {
  presentation::ObjectTemplate Star;
  Ref<SceneObject> Parent;
  Ref<SceneObject> StartPoint;
  Ref<SceneObject> EndPoint;
  int NbItems = 1;
  // Between two departures.
  Seconds Delta{};
  Seconds DurationForOneItem{};
};

// Leaves sideways, and arrives from straight below or above.
Vec2 StarPathPoint(Vec2 from, Vec2 to, float progress);

// Each star rings as it lands, and is then destroyed.
void FlyStars(const AddStarData& data);

}  // namespace lorvane::modes
