// The factory of a service that takes bound objects as its constructor's arguments:
//   container.BindFactory<HttpService>(MakeFrom<HttpService, IHttpTransport, IClock, Journal>);
#pragma once

#include <memory>

#include "engine/core/container.h"

namespace lorvane::backend {

template <class Service, class... Arguments>
inline constexpr auto MakeFrom =
    [](Container& container) { return std::make_shared<Service>(container.Resolve<Arguments>()...); };

}  // namespace lorvane::backend
