/*
 * Keeps an object and its count of owners in one allocation: copying a box adds an owner, moving
 * hands ownership over, and the last owner destroys the object and frees the memory.
 */
#include "engine/core/detail/box.h"

#include <atomic>

namespace lorvane::inline engine::erased {

// The object follows its header in the same allocation.
struct alignas(std::max_align_t) Box::Header {
  std::atomic<int> Owners = 1;
  // Stays null for a trivially destructible object, and until construction succeeds, so a throwing
  // constructor leaves only memory to free.
  void (*Destroy)(void*) = nullptr;
};

Box::Box(std::size_t size) : header_(::new(::operator new(sizeof(Header) + size)) Header) {}

Box::Box(const Box& other) noexcept : header_(other.header_) {
  if (header_) header_->Owners.fetch_add(1, std::memory_order_relaxed);
}

Box::Box(Box&& other) noexcept : header_(std::exchange(other.header_, nullptr)) {}

Box& Box::operator=(Box other) noexcept {
  std::swap(header_, other.header_);
  return *this;
}

Box::~Box() {
  // Acquire and release make the other owners' use of the object happen before its destruction.
  if (!header_ || header_->Owners.fetch_sub(1, std::memory_order_acq_rel) > 1) return;
  if (header_->Destroy) header_->Destroy(Address());
  ::operator delete(header_);
}

void* Box::Address() const { return header_ ? header_ + 1 : nullptr; }

void Box::SetDestructor(void (*destroy)(void*)) { header_->Destroy = destroy; }

}  // namespace lorvane::inline engine::erased
