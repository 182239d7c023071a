// Threads that read picture files ahead of their first drawing.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"

namespace lorvane::inline engine {

class PictureReaders {
 public:
  explicit PictureReaders(int threads);
  // Waits for the pictures being read; the others are left for whoever draws them.
  ~PictureReaders();
  PictureReaders(const PictureReaders&) = delete;
  PictureReaders& operator=(const PictureReaders&) = delete;

  // Oldest first. The mark of this picture, and of all asked before it. With a size, the picture is held at
  // that size once read (Sprite::ReadAt).
  std::uint64_t Read(Sprite picture, std::optional<Vec2i> size = {});
  std::uint64_t LastMark() const;
  // Whether this picture and all those before it have been read.
  bool HaveRead(std::uint64_t mark) const;

 private:
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable asked_;
  struct Asked {
    std::uint64_t Mark = 0;
    Sprite Picture;
    std::optional<Vec2i> Size;
  };
  std::deque<Asked> queue_;
  std::set<std::uint64_t> unread_;
  std::uint64_t last_ = 0;
  bool stopping_ = false;
  // Last, so that everything above exists before they start.
  std::vector<std::jthread> threads_;
};

}  // namespace lorvane::inline engine
