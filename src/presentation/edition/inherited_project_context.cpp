/*
 * Copies one edition's installers into chosen_, then runs that copy in list order on a container.
 * Until SwitchProjectInstallers has been called, Install does nothing.
 */
#include "presentation/edition/inherited_project_context.h"

#include <stdexcept>

namespace lorvane::presentation {

void InheritedProjectContext::SwitchProjectInstallers(Projects project, bool clean) {
  // A bad project throws here, before anything has changed. The list is copied, so emptying the
  // four below leaves the choice whole.
  chosen_ = InstallersOf(project);
  if (!clean) return;
  for (Installers* list : {&Lorvane, &Pimbel, &Kestrine, &Draventa}) list->clear();
}

void InheritedProjectContext::Install(Container& container) const {
  for (const auto& installer : chosen_) installer(container);
}

const InheritedProjectContext::Installers& InheritedProjectContext::InstallersOf(Projects project) const {
  switch (project) {
    case Projects::Lorvane: return Lorvane;
    case Projects::Pimbel: return Pimbel;
    case Projects::Kestrine: return Kestrine;
    case Projects::DraventaFlat: return Draventa;
    // None and joined sets end up here: Lorvane | Pimbel is 5, which matches no case.
    default: throw std::out_of_range("project: not exactly one edition");
  }
}

}  // namespace lorvane::presentation
