/*
 * Passes work from any thread to the main one through a mailbox that all copies of a MainThread
 * share. Post fills it, RunPosted empties it on the loop's side, and Close makes later posts
 * vanish.
 */
#include "engine/core/main_thread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace lorvane::inline engine {

struct MainThread::Mailbox {
  std::vector<Action> TakeAll() {
    const std::scoped_lock lock(Mutex);
    // Cleared under the lock, together with the list, so a later post raises it again.
    HasWork = false;
    return std::exchange(Posted, {});
  }

  const std::thread::id Owner = std::this_thread::get_id();
  std::atomic<bool> HasWork = false;  // Spares an idle frame the lock.
  std::mutex Mutex;
  std::vector<Action> Posted;
  Action WakeUp;
  bool Closed = false;
};

MainThread::MainThread() : mailbox_(std::make_shared<Mailbox>()) {}

bool MainThread::IsCurrent() const { return std::this_thread::get_id() == mailbox_->Owner; }

void MainThread::Post(Action work) const {
  const std::scoped_lock lock(mailbox_->Mutex);
  if (mailbox_->Closed) return;
  mailbox_->Posted.push_back(std::move(work));
  // Only the first post since the last TakeAll wakes the loop: three posts in a row call WakeUp
  // once. It runs under the lock, so it must not post.
  if (!mailbox_->HasWork.exchange(true)) mailbox_->WakeUp();
}

void MainThread::Run(Action work) const {
  if (IsCurrent()) return work();
  Post(std::move(work));
}

void MainThread::SetWakeUp(Action wakeUp) const {
  const std::scoped_lock lock(mailbox_->Mutex);
  mailbox_->WakeUp = std::move(wakeUp);
}

bool MainThread::HasWork() const { return mailbox_->HasWork; }

void MainThread::RunPosted() const {
  if (!HasWork()) return;
  // The work runs outside the lock and may post more, which waits for the next call.
  for (const Action& work : mailbox_->TakeAll()) log::Guard("Posted work failed", work);
}

void MainThread::Close() const {
  {
    const std::scoped_lock lock(mailbox_->Mutex);
    mailbox_->Closed = true;
  }
  mailbox_->TakeAll();
}

}  // namespace lorvane::inline engine
