#include "desktop/system/disk_files.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/packaged.h"

namespace lorvane::desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FaultTarget = "files";
constexpr const char* Full = "full";
constexpr const char* ReadOnly = "read-only";

[[noreturn]] void Fail(const char* action, const fs::path& file, int code = errno) {
  throw fs::filesystem_error(action, file, {code, std::generic_category()});
}

// A file beside its target that either takes the target's place or vanishes.
class Draft {
 public:
  // The process id keeps two games that share a folder out of each other's drafts.
  Draft(fs::path target, platform::FileAccess access)
      : target_(std::move(target)), path_(fmt::format("{}.{}.tmp", target_.string(), getpid())) {
    const mode_t permissions = access == platform::FileAccess::OwnerOnly ? 0600 : 0666;
    unlink(path_.c_str());
    descriptor_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    if (descriptor_ < 0) Fail("cannot create", target_);
  }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  ~Draft() {
    if (descriptor_ >= 0) close(descriptor_);
    if (!committed_) unlink(path_.c_str());
  }

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) Fail("cannot write", target_);
      if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  void FlushToDisk() {
    if (fdatasync(descriptor_) != 0) Fail("cannot flush", target_);
  }

  // The file that the draft replaces stays open across the move, if there was one: the disk frees its
  // blocks when it is last closed, which the caller does when it suits.
  [[nodiscard]] int Commit() {
    if (close(std::exchange(descriptor_, -1)) != 0) Fail("cannot write", target_);
    const int replaced = open(target_.c_str(), O_RDONLY | O_CLOEXEC);
    try {
      fs::rename(path_, target_);
    } catch (...) {
      if (replaced >= 0) close(replaced);
      throw;
    }
    committed_ = true;
    return replaced;
  }

 private:
  fs::path target_;
  fs::path path_;
  int descriptor_ = -1;
  bool committed_ = false;
};

}  // namespace

// Closes files on a thread of its own, since the last close of a replaced file frees its blocks, which waits
// for the disk: a busy one can make that a frame's length or more.
class DiskFiles::Closer {
 public:
  Closer() : thread_([this] { Work(); }) {
    // More than a frame replaces, so that the lists seldom grow.
    constexpr std::size_t Room = 64;
    const std::scoped_lock lock(mutex_);
    waiting_.reserve(Room);
    closing_.reserve(Room);
  }
  ~Closer() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    asked_.notify_one();
  }
  Closer(const Closer&) = delete;
  Closer& operator=(const Closer&) = delete;

  void Close(int descriptor) {
    {
      const std::scoped_lock lock(mutex_);
      waiting_.push_back(descriptor);
    }
    asked_.notify_one();
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      asked_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      // The two lists trade places and keep their room, so that closing allocates nothing once under way.
      std::swap(waiting_, closing_);
      lock.unlock();
      for (const int descriptor : closing_) close(descriptor);
      closing_.clear();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable asked_;
  std::vector<int> waiting_;
  std::vector<int> closing_;
  bool stopping_ = false;
  // Last, so that everything above exists before it starts, and it ends first.
  std::jthread thread_;
};

DiskFiles::DiskFiles(fs::path dataFolder, platform::Faults& faults, Flush flush)
    : dataFolder_(std::move(dataFolder)), faults_(faults), flush_(flush) {
  faults_.Declare(FaultTarget, {Full, ReadOnly});
}

DiskFiles::~DiskFiles() = default;

bool DiskFiles::Exists(const fs::path& file) const {
  std::error_code unreachable;
  return fs::exists(dataFolder_ / file, unreachable);
}

std::string DiskFiles::Read(const fs::path& file) const { return ReadWholeFile(dataFolder_ / file); }

std::string DiskFiles::ReadRange(const fs::path& file, std::size_t offset, std::size_t count) const {
  const fs::path path = dataFolder_ / file;
  const std::size_t size = fs::file_size(path);
  if (offset >= size) return {};
  std::string bytes(std::min(count, size - offset), '\0');
  std::ifstream stream(path, std::ios::binary);
  stream.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), std::ssize(bytes));
  if (!stream) Fail("cannot read", path, EIO);
  return bytes;
}

std::vector<fs::path> DiskFiles::List(const fs::path& folder) const {
  std::vector<fs::path> files;
  if (!Exists(folder)) return files;
  for (const auto& entry : fs::directory_iterator(dataFolder_ / folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

void DiskFiles::Write(const fs::path& file, std::string_view bytes, platform::FileAccess access) {
  const fs::path target = dataFolder_ / file;
  if (faults_.Is(FaultTarget, ReadOnly)) Fail("cannot create", target, EROFS);
  fs::create_directories(target.parent_path());
  Draft draft(target, access);
  if (faults_.Is(FaultTarget, Full)) Fail("cannot write", target, ENOSPC);
  draft.Write(bytes);
  if (flush_ == Flush::ToDisk) draft.FlushToDisk();
  if (const int replaced = draft.Commit(); replaced >= 0) {
    if (!closer_) closer_ = std::make_unique<Closer>();
    closer_->Close(replaced);
  }
}

void DiskFiles::Rename(const fs::path& from, const fs::path& to) {
  if (faults_.Is(FaultTarget, ReadOnly)) Fail("cannot rename", dataFolder_ / from, EROFS);
  fs::rename(dataFolder_ / from, dataFolder_ / to);
}

void DiskFiles::Delete(const fs::path& file) {
  if (faults_.Is(FaultTarget, ReadOnly)) Fail("cannot delete", dataFolder_ / file, EROFS);
  fs::remove(dataFolder_ / file);
}

}  // namespace lorvane::desktop
