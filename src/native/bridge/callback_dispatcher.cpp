/*
 * Links the native library to the frame loop. While it exists, its two callbacks are registered
 * with the library, and each frame it lets the library deliver what it has. Events are dispatched
 * straight from the callback, while log lines and actions wait in locked queues that are drained
 * at the end of the frame's update.
 */
#include "native/bridge/callback_dispatcher.h"

#include "engine/core/log.h"
#include "engine/text/utf8.h"
#include "platform/native/native_library.h"

namespace lorvane::native {
namespace {

// Levels other than error and warning are written as information.
log::Level LevelOf(platform::NativeLogLevel level) {
  if (level == platform::NativeLogLevel::Error) return log::Level::Error;
  return level == platform::NativeLogLevel::Warning ? log::Level::Warning : log::Level::Info;
}

}  // namespace

CallbackDispatcher::CallbackDispatcher(platform::INativeLibrary& library, NativeEvents events)
    : library_(library),
      events_(std::move(events)),
      pump_(FrameLoop::Current().OnEveryFrame(FramePhase::Update, [this] { Update(); })) {
  library_.vantor_register_log_callback(std::bind_front(&CallbackDispatcher::OnLog, this));
  library_.vantor_register_callback(std::bind_front(&CallbackDispatcher::OnEvent, this));
}

CallbackDispatcher::~CallbackDispatcher() {
  // Both callbacks are bound to this object, so they are replaced by empty ones before its members
  // are destroyed.
  library_.vantor_register_callback({});
  library_.vantor_register_log_callback({});
}

void CallbackDispatcher::OnLog(platform::NativeLogLevel level, const char* text, std::int32_t length) {
  if (!text || length <= 0) return;
  // The line is copied out of the library's buffer, because it is written only when the queue is
  // drained.
  logLines_.Push(
      [level, line = std::string(text, length)] { log::Write(LevelOf(level), utf8::Sanitize(line)); });
}

// Nothing may unwind into the library.
void CallbackDispatcher::OnEvent(const std::uint8_t* buffer, std::int32_t size) const noexcept {
  if (!buffer || size <= 0) return;
  try {
    DispatchEvent({buffer, static_cast<std::size_t>(size)}, events_);
  } catch (...) {
    log::Exception(std::current_exception(), "[Vantor.Core.Services] Dropped an event");
  }
}

// The library goes first, so that lines and events it produces here are handled in the same frame.
// Log lines come before actions, which keeps the explanation ahead of its consequences in the log.
void CallbackDispatcher::Update() {
  library_.vantor_process_callbacks();
  library_.vantor_notify_game_engine_update();
  logLines_.Drain();
  actions_.Drain();
}

void CallbackDispatcher::WorkQueue::Push(std::function<void()> work) {
  const std::scoped_lock lock(mutex_);
  work_.push_back(std::move(work));
}

void CallbackDispatcher::WorkQueue::Drain() {
  while (const auto work = Pop()) log::Guard("[Vantor.Core.Services]", *work);
}

// The lock covers only the removal of one item. The work runs after it is released, so it can push
// to the same queue without a deadlock.
std::optional<std::function<void()>> CallbackDispatcher::WorkQueue::Pop() {
  const std::scoped_lock lock(mutex_);
  if (work_.empty()) return std::nullopt;
  auto work = std::move(work_.front());
  work_.pop_front();
  return work;
}

}  // namespace lorvane::native
