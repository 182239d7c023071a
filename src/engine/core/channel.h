// An unbounded queue from any number of writers to one reading task, on the main thread.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/cancellation.h"
#include "engine/core/detail/box.h"
#include "engine/core/task.h"

namespace lorvane::inline engine {

// What reading from a completed, empty channel throws.
class ChannelClosed : public std::runtime_error {
 public:
  ChannelClosed() : std::runtime_error("The channel has been closed.") {}
};

namespace erased {

class Queue {
 public:
  Queue();

  bool TryWrite(Box item) const;
  void Complete() const;
  Box TryRead() const;
  std::size_t Count() const;
  TaskHandle Read(const CancellationToken& token) const;
  Task<bool> WaitToRead(const CancellationToken& token) const;

 private:
  struct State;

  std::shared_ptr<State> state_;
};

}  // namespace erased

template <class T>
class ChannelWriter {
 public:
  explicit ChannelWriter(erased::Queue queue) : queue_(std::move(queue)) {}

  // Resumes a waiting reader before it returns. False once the channel is completed.
  bool TryWrite(T item) const { return queue_.TryWrite(erased::Box::Of(std::move(item))); }
  // What is already written can still be read.
  void Complete() const { queue_.Complete(); }

 private:
  erased::Queue queue_;
};

template <class T>
class ChannelReader {
 public:
  explicit ChannelReader(erased::Queue queue) : queue_(std::move(queue)) {}

  // The oldest item, when there is one. A cancelled read takes nothing.
  Task<T> ReadAsync(const CancellationToken& token = {}) const { return Task<T>(queue_.Read(token)); }
  // True when there is an item, false when there will never be another.
  Task<bool> WaitToReadAsync(const CancellationToken& token = {}) const { return queue_.WaitToRead(token); }
  std::optional<T> TryRead() const {
    const erased::Box item = queue_.TryRead();
    if (!item) return std::nullopt;
    return std::move(item.As<T>());
  }
  std::size_t Count() const { return queue_.Count(); }

 private:
  erased::Queue queue_;
};

// Both ends. Copies, of the whole or of one end, share the queue.
template <class T>
class Channel : public ChannelWriter<T>, public ChannelReader<T> {
 public:
  Channel() : Channel(erased::Queue()) {}

 private:
  explicit Channel(const erased::Queue& queue) : ChannelWriter<T>(queue), ChannelReader<T>(queue) {}
};

}  // namespace lorvane::inline engine
