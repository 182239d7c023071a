/*
 * Stores each document as a JSON file whose path is built from its collection and id. Reading,
 * writing and deleting all pass through WithFile, which compares the id with the signed-in user's,
 * works out the file and hands the work to CloudCalls.
 */
#include "desktop/system/cloud/local_documents.h"

#include "desktop/system/json_file.h"
#include "platform/crypto.h"

namespace lorvane::desktop {
namespace {

namespace fs = std::filesystem;
using platform::DocumentPath;

// Escapes whatever could lead out of the folder or make two names meet.
std::string SafeName(std::string_view name) {
  std::string safe;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    // Capitals are escaped too, so "A" becomes "%41" and cannot meet "a" where the file system
    // ignores case. The percent sign is itself escaped, so a name that already contains "%41" does
    // not meet an escaped "A".
    safe += plain ? std::string(1, c) : '%' + platform::ToHex({&c, 1});
  }
  return safe;
}

}  // namespace

// The right to a document is judged when the call is made, so a write survives a sign-out that follows it.
template <class Work>
auto LocalDocuments::WithFile(CloudCall call, const DocumentPath& path, Work work) {
  const auto user = auth_->CurrentUser();
  // With nobody signed in, this is false for every document.
  const bool permitted = user && user->UserId == path.Id;
  const fs::path file = fs::path(settings_->Get<std::string>("cloud_folder")) / SafeName(path.Collection) /
                        (SafeName(path.Id) + ".json");
  return calls_->Run(call, {{"collection", path.Collection}, {"id", path.Id}},
                     [permitted, file, work = std::move(work)] {
                       // Thrown inside the work, so a refused call still goes through Run, and the
                       // file is not touched.
                       if (!permitted) throw platform::CloudError("the document is not the signed-in user's");
                       return work(file);
                     });
}

Task<std::optional<Json>> LocalDocuments::ReadAsync(DocumentPath path) {
  return WithFile(CloudCall::Read, path,
                  [this](const fs::path& file) { return ReadJsonObject(*files_, file); });
}

Task<> LocalDocuments::WriteAsync(DocumentPath path, Json fields, platform::DocumentWrite mode) {
  return WithFile(CloudCall::Write, path, [this, mode, fields = std::move(fields)](const fs::path& file) {
    // Any mode but Merge starts from an empty value, so the old fields are lost. A merge into a
    // file that does not exist yet starts the same way.
    const auto existing =
        mode == platform::DocumentWrite::Merge ? ReadJsonObject(*files_, file) : std::nullopt;
    files_->Write(file, existing.value_or(Json()).Merge(fields).Dump());
  });
}

Task<> LocalDocuments::DeleteAsync(DocumentPath path) {
  return WithFile(CloudCall::Delete, path, [this](const fs::path& file) { files_->Delete(file); });
}

}  // namespace lorvane::desktop
