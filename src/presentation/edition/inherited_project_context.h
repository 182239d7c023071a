// The root container's installers, one list for each edition.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "presentation/edition/project.h"

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::presentation {

class InheritedProjectContext {
 public:
  using Installers = std::vector<Callback<void(Container&)>>;

  // Makes the edition's list the one to install; `clean` then empties all four. Throws std::out_of_range
  // unless `project` is exactly one edition.
  void SwitchProjectInstallers(Projects project, bool clean);
  void Install(Container& container) const;

  Installers Lorvane;
  Installers Pimbel;
  Installers Kestrine;
  Installers Draventa;

 private:
  const Installers& InstallersOf(Projects project) const;

  Installers chosen_;
};

}  // namespace lorvane::presentation
