#include "engine/core/inject.h"

#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/format.h>

namespace lorvane::inline engine {

Dependency::Dependency(Injectable& owner, TypeKey type, std::string_view id, Need need)
    : owner_(owner), type_(type), id_(id), need_(need) {
  owner.dependencies_.push_back(this);
}

Dependency::~Dependency() = default;

std::size_t Dependency::Count() const {
  if (!filled_) Fail("before it was injected");
  return targets_.size();
}

void* Dependency::Target(std::size_t index) const {
  if (index >= Count()) Fail("although nothing is bound to it");
  if (targets_[index].Lifetime.expired()) Fail("after its container was torn down");
  return targets_[index].Object;
}

std::shared_ptr<void> Dependency::SharedTarget(std::size_t index) const {
  void* object = Target(index);
  return {targets_[index].Lifetime.lock(), object};
}

void Dependency::Fail(std::string_view problem) const {
  throw ContainerError(fmt::format("{} used {} {}", ClassNameOf(owner_), type_->Name, problem));
}

std::string ClassNameOf(const Injectable& object) {
  const char* mangled = typeid(object).name();
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                    &std::free);
  return name ? name.get() : mangled;
}

}  // namespace lorvane::inline engine
