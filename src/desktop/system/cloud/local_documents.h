// Cloud documents as files: <cloud_folder>/<collection>/<id>.json. Installations whose setting
// "cloud_folder" names the same folder share them.
#pragma once

#include <filesystem>

#include "desktop/system/cloud/cloud_calls.h"
#include "foundation/settings/settings.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/cloud/cloud_documents.h"
#include "platform/files.h"

namespace lorvane::desktop {

// A document's id is its owner's UserId, so a user has at most one document in each collection and
// reaches nobody else's.
class LocalDocuments final : public platform::ICloudDocuments, public Injectable {
 public:
  Task<std::optional<Json>> ReadAsync(platform::DocumentPath path) override;
  Task<> WriteAsync(platform::DocumentPath path, Json fields, platform::DocumentWrite mode) override;
  Task<> DeleteAsync(platform::DocumentPath path) override;
  void SetLogLevel(log::Level) override {}

 private:
  // The return type is deduced from the body in the source file, so this can be called only there,
  // below its definition.
  template <class Work>
  auto WithFile(CloudCall call, const platform::DocumentPath& path, Work work);

  Inject<CloudCalls> calls_{*this};
  Inject<platform::ICloudAuth> auth_{*this};
  Inject<platform::IFiles> files_{*this};
  Inject<Settings> settings_{*this};
};

}  // namespace lorvane::desktop
