// A campaign that shows the players of this game another one.
#pragma once

#include <chrono>
#include <string>

#include "backend/wire/wire.h"
#include "engine/render/color.h"

namespace lorvane::backend {

struct CrossPromoSchedule {
  int Id = 0;
  std::string ImageUrl;
  std::string ClickUrl;
  // Called once for each display.
  std::string ImpressionUrl;
  // In percent of the players.
  float AudienceShare = 0;
  int MaxImpressionCount = 0;
  // In seconds.
  float CloseButtonDisplayDelay = 0;
  std::chrono::sys_seconds StartDateUtc;
  std::chrono::sys_seconds EndDateUtc;
  float CloseButtonSize = 0;
  float CloseButtonMargin = 0;
  Color CloseCircleColor = Color::White();
  Color CloseIconColor = Color::Black();

  // For reading only. It gives the close button the usual look wherever the campaign has no usable one.
  void Map(Wire& wire);
};

}  // namespace lorvane::backend
