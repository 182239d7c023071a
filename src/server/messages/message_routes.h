// Admin messages and cross-promotion campaigns.
#pragma once

#include "server/route.h"

namespace lorvane::server {

inline constexpr std::string_view CampaignPicturePath = "/CrossPromo/Picture";
inline constexpr std::string_view CampaignImpressionPath = "/CrossPromo/Impression";

Routes MessageRoutes();

}  // namespace lorvane::server
