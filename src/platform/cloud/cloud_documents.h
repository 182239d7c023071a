// The cloud's document database: JSON objects in named collections.
#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "platform/cloud/cloud_suite.h"

namespace lorvane::platform {

struct DocumentPath {
  std::string Collection;
  std::string Id;
};

enum class DocumentWrite {
  Merge,  // Fields that are not given stay as they are.
  Replace,
};

// Only the documents whose id is the signed-in user's can be reached.
class ICloudDocuments {
 public:
  virtual ~ICloudDocuments() = default;

  // The document's fields, or none when it does not exist.
  virtual Task<std::optional<Json>> ReadAsync(DocumentPath path) = 0;
  // Creates the document if need be.
  virtual Task<> WriteAsync(DocumentPath path, Json fields, DocumentWrite mode) = 0;
  // Succeeds for a document that does not exist.
  virtual Task<> DeleteAsync(DocumentPath path) = 0;

  virtual void SetLogLevel(log::Level level) = 0;
};

}  // namespace lorvane::platform
