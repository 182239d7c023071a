// The driver's text protocol: a line in, a JSON answer out. See docs/driver.md.
#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace lorvane::driver {

class Driver;

// Never throws: a failure is {"ok": false, "error": "..."}.
Json Execute(Driver& driver, std::string_view line);

}  // namespace lorvane::driver
