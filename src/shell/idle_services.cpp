/*
 * Puts a bare subject behind two level contracts, but only where the container holds no binding
 * yet, so a real stream bound earlier keeps its place.
 */
#include "shell/idle_services.h"

#include "contracts/level/level_streams.h"
#include "engine/core/container.h"

namespace lorvane::shell {
namespace {

using namespace contracts;

template <class Idle, class Contract>
void BindIfMissing(Container& container) {
  if (!container.Has<Contract>()) container.Bind<Idle, Contract>();
}

}  // namespace

void IdleServicesInstaller(Container& container) {
  BindIfMissing<SubjectStream<ILevelDataLoadedStream>, ILevelDataLoadedStream>(container);
  BindIfMissing<SubjectStream<IFoundWordStream>, IFoundWordStream>(container);
}

}  // namespace lorvane::shell
