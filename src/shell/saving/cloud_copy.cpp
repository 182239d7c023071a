#include "shell/saving/cloud_copy.h"

#include "backend/cloud_save/cloud_save_controller.h"
#include "engine/core/subject.h"

namespace lorvane::shell {

Observable<Unit> CopyToCloud(backend::CloudSaveController& cloudSave,
                             std::shared_ptr<data::UserData> profile) {
  // Nobody is signed in to a cloud that has not answered yet, and its signal would be dropped.
  if (!cloudSave.IsUserKnown()) return Observable<Unit>::Return({});
  const Subject<Unit> now;
  return cloudSave.SaveUserData(now, std::move(profile))
      .DoAfterSubscribe([now] { now.OnNext(); })
      .AsUnit()
      .Catch([] { return Observable<Unit>::Return({}); })
      .Take(1);
}

}  // namespace lorvane::shell
