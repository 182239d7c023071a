// Makes, wires, starts and tears down the long-lived objects of one scope. See docs/container.md.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/inject.h"
#include "engine/core/lifecycle.h"
#include "engine/core/type_key.h"

namespace lorvane::inline engine {

class TaskScope;

// Every binding is one instance, shared by all of its contracts. Wherever `Contracts` are listed, none
// means T itself. Each container also answers for `Container` and `TaskScope` with its own.
class Container {
  struct Entry;

 public:
  // The options of the binding that has just been made.
  class Binding {
   public:
    Binding& WithId(std::string_view id);
    // Made on first use instead of at Start. An IInitializable is made at Start all the same.
    Binding& Lazy();

   private:
    friend class Container;
    explicit Binding(Entry& entry) : entry_(entry) {}
    Entry& entry_;
  };

  Container();
  // A scope that also sees its parent's bindings. It is torn down with the parent at the latest.
  explicit Container(Container* parent);
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  // Disposes, then frees dependents before their dependencies.
  ~Container();

  // An object that the container makes (from copies of the arguments; use std::ref for a reference),
  // injects, initialises and disposes, as far as T's base classes ask for that.
  template <class T, class... Contracts, class... Arguments>
  Binding Bind(Arguments... arguments) {
    return BindFactory<T, Contracts...>([=](Container&) { return std::make_shared<T>(arguments...); });
  }

  // The same, made by `factory(container)`, which returns a shared or unique pointer.
  template <class T, class... Contracts, class Factory>
  Binding BindFactory(Factory factory) {
    return AddFactory(KeyOf<T>(), ContractsOf<T, Contracts...>(), std::is_base_of_v<IInitializable, T>,
                      [factory = std::move(factory)](Container& container) {
                        std::shared_ptr<T> object = factory(container);
                        T* raw = object.get();
                        return Product{Erase(std::move(object)), Facet<Injectable>(raw),
                                       Facet<IInitializable>(raw), Facet<IDisposable>(raw)};
                      });
  }

  // An object made elsewhere. The container shares it and hands it out, but never calls it.
  template <class... Contracts, class T>
  Binding BindInstance(std::shared_ptr<T> instance) {
    return AddInstance(KeyOf<T>(), ContractsOf<T, Contracts...>(), Erase(std::move(instance)));
  }
  template <class... Contracts, class T>
  Binding BindValue(T value) {
    return BindInstance<Contracts...>(std::make_shared<T>(std::move(value)));
  }
  // The object must outlive the container.
  template <class... Contracts, class T>
  Binding BindReference(T& object) {
    return BindInstance<Contracts...>(std::shared_ptr<T>(&object, [](T*) {}));
  }

  // Both change this container's own bindings. Whoever was already given the old object keeps it.
  template <class Contract>
  void Unbind(std::string_view id = {}) {
    Remove(KeyOf<Contract>(), id);
  }
  template <class Contract>
  void Rebind(std::shared_ptr<Contract> instance, std::string_view id = {}) {
    Unbind<Contract>(id);
    BindInstance(std::move(instance)).WithId(id);
  }

  // Makes everything that is not lazy, injects it, then initialises it in binding order. A later call
  // does the same for what has been bound since.
  void Start();

  // Disposes the child scopes, then this one's objects (the last bound first), then ends its tasks.
  // Nothing is freed yet, so one of those objects may be the caller.
  void Dispose();
  bool IsDisposed() const;

  // What these three return stays valid as long as this container, even across a rebind.
  template <class T>
  T& Resolve(std::string_view id = {}) {
    return *static_cast<T*>(Borrow(KeyOf<T>(), id, Need::One).front());
  }
  template <class T>
  T* TryResolve(std::string_view id = {}) {
    return Has<T>(id) ? &Resolve<T>(id) : nullptr;
  }
  template <class T>
  std::vector<T*> ResolveAll(std::string_view id = {}) {
    std::vector<T*> all;
    for (void* object : Borrow(KeyOf<T>(), id, Need::All)) all.push_back(static_cast<T*>(object));
    return all;
  }

  // Leaves the lifetime to the caller: the way for a long-lived scope to look at something rebindable.
  template <class T>
  std::shared_ptr<T> ResolveShared(std::string_view id = {}) {
    return std::static_pointer_cast<T>(Share(KeyOf<T>(), id));
  }

  template <class T>
  bool Has(std::string_view id = {}) const {
    return IsBound(KeyOf<T>(), id);
  }

  // Fills the members of an object made elsewhere and runs its OnInjected. Once only: later calls do nothing.
  void InjectInto(Injectable& object);

  // A new injected object that belongs to the caller, who also initialises and disposes it.
  template <class T, class... Arguments>
  std::shared_ptr<T> Create(Arguments&&... arguments) {
    auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    InjectInto(*object);
    return object;
  }

  Container* Parent() const;
  Container& Root();
  TaskScope& Tasks();

 private:
  using Need = Dependency::Need;

  struct Contract {
    TypeKey Type;
    void* (*Cast)(void* object);
  };
  struct Product {
    std::shared_ptr<void> Object;
    Injectable* AsInjectable = nullptr;
    IInitializable* AsInitializable = nullptr;
    IDisposable* AsDisposable = nullptr;
  };
  struct Match;
  struct State;

  template <class T, class... Contracts>
  static std::vector<Contract> ContractsOf() {
    if constexpr (sizeof...(Contracts) == 0) {
      return {{KeyOf<T>(), &Upcast<T, T>}};
    } else {
      return {{KeyOf<Contracts>(), &Upcast<T, Contracts>}...};
    }
  }
  template <class T, class Base>
  static void* Upcast(void* object) {
    std::remove_const_t<Base>* base = static_cast<std::remove_const_t<T>*>(object);
    return base;
  }
  template <class Base, class T>
  static Base* Facet(T* object) {
    if constexpr (std::is_base_of_v<Base, T>) return object;
    return nullptr;
  }
  template <class T>
  static std::shared_ptr<void> Erase(std::shared_ptr<T> object) {
    return std::const_pointer_cast<std::remove_const_t<T>>(std::move(object));
  }

  Binding AddFactory(TypeKey type, std::vector<Contract> contracts, bool initializable,
                     std::function<Product(Container&)> factory);
  Binding AddInstance(TypeKey type, std::vector<Contract> contracts, std::shared_ptr<void> instance);
  Entry& AddEntry(TypeKey type, std::vector<Contract> contracts, bool isInstance = false);
  void Remove(TypeKey contract, std::string_view id);

  bool IsBound(TypeKey contract, std::string_view id) const;
  std::vector<Match> Lookup(TypeKey contract, std::string_view id, Need need,
                            const Injectable* wantedBy) const;
  std::vector<void*> Borrow(TypeKey contract, std::string_view id, Need need);
  std::shared_ptr<void> Share(TypeKey contract, std::string_view id);
  std::shared_ptr<void> Obtain(const Match& match);
  Dependency::Link Retain(const Match& match);

  void Construct(Entry& entry);
  void Wire(Entry& entry);
  bool Fill(Injectable& object);
  void Settle();
  void DisposeObjects();
  void Free();

  std::unique_ptr<State> state_;
};

}  // namespace lorvane::inline engine
