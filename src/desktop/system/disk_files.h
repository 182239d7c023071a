// The files port on the real file system.
#pragma once

#include <memory>

#include "platform/faults.h"
#include "platform/files.h"

namespace lorvane::desktop {

// Fault target "files": "full" fails every write, "read-only" fails every change.
class DiskFiles final : public platform::IFiles {
 public:
  // Waiting for the disk is what lets a save survive a power cut; tests and scripted runs can do without.
  enum class Flush { ToDisk, Skip };

  DiskFiles(std::filesystem::path dataFolder, platform::Faults& faults, Flush flush = Flush::ToDisk);
  // Waits for the files that writes have replaced to be closed.
  ~DiskFiles() override;

  const std::filesystem::path& DataFolder() const override { return dataFolder_; }
  bool Exists(const std::filesystem::path& file) const override;
  std::string Read(const std::filesystem::path& file) const override;
  std::string ReadRange(const std::filesystem::path& file, std::size_t offset,
                        std::size_t count) const override;
  std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const override;
  void Write(const std::filesystem::path& file, std::string_view bytes,
             platform::FileAccess access = platform::FileAccess::Default) override;
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void Delete(const std::filesystem::path& file) override;

 private:
  std::filesystem::path dataFolder_;
  platform::Faults& faults_;
  Flush flush_;
  class Closer;
  // Made for the first file that a write replaces.
  std::unique_ptr<Closer> closer_;
};

}  // namespace lorvane::desktop
