/*
 * Ties a uniquely named folder on disk to the lifetime of an object.
 */
#include "support/foundation/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace lorvane {

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the unique ending over the X's in place, so the name is the real path
  // afterwards.
  std::string name = std::filesystem::temp_directory_path() / "lorvane-test-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace lorvane
