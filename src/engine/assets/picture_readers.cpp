/*
 * Reads pictures on several threads that share one queue. Read gives each request a rising mark,
 * and Work erases that mark once the picture has been read, which is what HaveRead looks for.
 */
#include "engine/assets/picture_readers.h"

namespace lorvane::inline engine {

PictureReaders::PictureReaders(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

PictureReaders::~PictureReaders() {
  {
    const std::scoped_lock lock(mutex_);
    // Set under the lock, so that no thread can miss it between its check and its wait.
    stopping_ = true;
  }
  asked_.notify_all();
  threads_.clear();
}

std::uint64_t PictureReaders::Read(Sprite picture, std::optional<Vec2i> size) {
  std::uint64_t mark = 0;
  {
    const std::scoped_lock lock(mutex_);
    mark = ++last_;
    queue_.push_back({mark, std::move(picture), size});
    unread_.insert(mark);
  }
  asked_.notify_one();
  return mark;
}

std::uint64_t PictureReaders::LastMark() const {
  const std::scoped_lock lock(mutex_);
  return last_;
}

bool PictureReaders::HaveRead(std::uint64_t mark) const {
  const std::scoped_lock lock(mutex_);
  // Threads may finish out of order, so the smallest unread mark decides. With 1 and 3 unread,
  // HaveRead(2) is false, and turns true once 1 is done.
  return unread_.empty() || *unread_.begin() > mark;
}

void PictureReaders::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    asked_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Asked asked = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    if (asked.Size) {
      asked.Picture.ReadAt(*asked.Size);
    } else {
      asked.Picture.Pixels();
    }
    // Let go of the handle outside the lock, as the last one frees the picture.
    asked.Picture = {};
    lock.lock();
    unread_.erase(asked.Mark);
  }
}

}  // namespace lorvane::inline engine
