#include "engine/core/container.h"

#include <algorithm>
#include <deque>
#include <ranges>
#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/task.h"

namespace lorvane::inline engine {

// One binding and, once it exists, its object.
struct Container::Entry {
  enum class Stage { Bound, Constructing, Constructed, Wiring, Ready };

  TypeKey Type = nullptr;
  std::string Id;
  std::function<Product(Container&)> Factory;  // Empty for an object made elsewhere.
  Product Made;
  Stage Reached = Stage::Bound;
  std::size_t ContractsLeft = 0;
  bool Lazy = false;
  bool Initializable = false;
};

struct Container::Match {
  Container* Owner;
  Entry* Source;
  void* (*Cast)(void* object);
};

struct Container::State {
  Container* Parent = nullptr;
  std::vector<Container*> Children;

  std::deque<Entry> Entries;
  std::unordered_map<TypeKey, std::vector<Match>> ByContract;

  std::vector<Entry*> Constructing;     // Factories that are running, the innermost last.
  std::vector<Entry*> Waiting;          // They need the product of one of those.
  std::deque<Injectable*> Unannounced;  // Their OnInjected is due.
  std::vector<Entry*> Ready;            // Dependencies before dependents.
  // Entries of unbound instances. Instances are neither made, started nor disposed here, so a later one can
  // take such a place: rebinding at every restart then keeps the container's size.
  std::vector<Entry*> Vacant;

  // Objects made elsewhere that this container has handed out: a rebind must not free them.
  std::set<std::shared_ptr<void>, std::owner_less<>> Retained;

  TaskScope Tasks;
  bool Disposing = false;
  bool Disposed = false;
};

Container::Binding& Container::Binding::WithId(std::string_view id) {
  entry_.Id = id;
  return *this;
}

Container::Binding& Container::Binding::Lazy() {
  entry_.Lazy = true;
  return *this;
}

Container::Container() : Container(nullptr) {}

Container::Container(Container* parent) : state_(std::make_unique<State>()) {
  state_->Parent = parent;
  if (parent) parent->state_->Children.push_back(this);
  BindReference(*this);
  BindReference(state_->Tasks);
}

Container::~Container() { Free(); }

Container* Container::Parent() const { return state_->Parent; }
Container& Container::Root() { return Parent() ? Parent()->Root() : *this; }
TaskScope& Container::Tasks() { return state_->Tasks; }
bool Container::IsDisposed() const { return state_->Disposing; }

Container::Binding Container::AddFactory(TypeKey type, std::vector<Contract> contracts, bool initializable,
                                         std::function<Product(Container&)> factory) {
  Entry& entry = AddEntry(type, std::move(contracts));
  entry.Factory = std::move(factory);
  entry.Initializable = initializable;
  return Binding(entry);
}

Container::Binding Container::AddInstance(TypeKey type, std::vector<Contract> contracts,
                                          std::shared_ptr<void> instance) {
  if (!instance) throw ContainerError(fmt::format("Cannot bind a null {}", type->Name));
  Entry& entry = AddEntry(type, std::move(contracts), true);
  entry.Made.Object = std::move(instance);
  entry.Reached = Entry::Stage::Ready;
  return Binding(entry);
}

Container::Entry& Container::AddEntry(TypeKey type, std::vector<Contract> contracts, bool isInstance) {
  Entry* vacant = nullptr;
  if (isInstance && !state_->Vacant.empty()) {
    vacant = state_->Vacant.back();
    state_->Vacant.pop_back();
    *vacant = Entry();
  }
  Entry& entry = vacant ? *vacant : state_->Entries.emplace_back();
  entry.Type = type;
  entry.ContractsLeft = contracts.size();
  for (const auto& [contract, cast] : contracts) state_->ByContract[contract].push_back({this, &entry, cast});
  return entry;
}

void Container::Remove(TypeKey contract, std::string_view id) {
  std::vector<std::shared_ptr<void>> released;
  std::erase_if(state_->ByContract[contract], [&](const Match& match) {
    Entry& entry = *match.Source;
    if (entry.Id != id) return false;
    // What the container has made stays until tear-down, when it is disposed.
    if (--entry.ContractsLeft == 0 && !entry.Factory) {
      released.push_back(std::move(entry.Made.Object));
      state_->Vacant.push_back(&entry);
    }
    return true;
  });
}

bool Container::IsBound(TypeKey contract, std::string_view id) const {
  return !Lookup(contract, id, Need::All, nullptr).empty();
}

std::vector<Container::Match> Container::Lookup(TypeKey contract, std::string_view id, Need need,
                                                const Injectable* wantedBy) const {
  std::vector<Match> matches;
  for (const Container* scope = this; scope && (need == Need::All || matches.empty());
       scope = scope->Parent()) {
    const auto found = scope->state_->ByContract.find(contract);
    if (found == scope->state_->ByContract.end()) continue;
    std::ranges::copy_if(found->second, std::back_inserter(matches),
                         [&](const Match& match) { return match.Source->Id == id; });
  }
  if (need == Need::All || matches.size() == 1 || (matches.empty() && need == Need::OneOrNone))
    return matches;

  std::string message =
      fmt::format("{} for {}", matches.empty() ? "No binding" : "Several bindings", contract->Name);
  if (!id.empty()) message += fmt::format(" with id \"{}\"", id);
  if (wantedBy) {
    message += ", wanted by " + ClassNameOf(*wantedBy);
  } else if (!state_->Constructing.empty()) {
    message += fmt::format(", wanted by {}", state_->Constructing.back()->Type->Name);
  }
  throw ContainerError(message);
}

std::vector<void*> Container::Borrow(TypeKey contract, std::string_view id, Need need) {
  std::vector<void*> objects;
  for (const Match& match : Lookup(contract, id, need, nullptr)) objects.push_back(Retain(match).Object);
  Settle();
  return objects;
}

std::shared_ptr<void> Container::Share(TypeKey contract, std::string_view id) {
  auto object = Obtain(Lookup(contract, id, Need::One, nullptr).front());
  Settle();
  return object;
}

std::shared_ptr<void> Container::Obtain(const Match& match) {
  if (match.Source->Reached != Entry::Stage::Ready) {
    match.Owner->Construct(*match.Source);
    match.Owner->Wire(*match.Source);
  }
  if (match.Owner != this) match.Owner->Settle();
  const std::shared_ptr<void>& object = match.Source->Made.Object;
  return {object, match.Cast(object.get())};
}

Dependency::Link Container::Retain(const Match& match) {
  const std::shared_ptr<void> object = Obtain(match);
  if (!match.Source->Factory) state_->Retained.insert(object);
  return {object.get(), object};
}

void Container::Construct(Entry& entry) {
  if (entry.Reached == Entry::Stage::Constructing) {
    throw ContainerError(fmt::format(
        "Making {} needs it to exist already: break the cycle with an Inject member", entry.Type->Name));
  }
  if (entry.Reached != Entry::Stage::Bound) return;
  if (state_->Disposed)
    throw ContainerError(fmt::format("{} was asked for after tear-down", entry.Type->Name));

  entry.Reached = Entry::Stage::Constructing;
  state_->Constructing.push_back(&entry);
  try {
    entry.Made = entry.Factory(*this);
    if (!entry.Made.Object)
      throw ContainerError(fmt::format("The factory of {} made nothing", entry.Type->Name));
  } catch (...) {
    state_->Constructing.pop_back();
    entry.Reached = Entry::Stage::Bound;
    throw;
  }
  state_->Constructing.pop_back();
  entry.Reached = Entry::Stage::Constructed;
}

void Container::Wire(Entry& entry) {
  if (entry.Reached != Entry::Stage::Constructed) return;
  if (Injectable* object = entry.Made.AsInjectable; object && !object->injected_) {
    // Meeting an entry that is being wired is how a cycle ends.
    entry.Reached = Entry::Stage::Wiring;
    try {
      object->injected_ = Fill(*object);
    } catch (...) {
      entry.Reached = Entry::Stage::Constructed;
      throw;
    }
    if (!object->injected_) {
      entry.Reached = Entry::Stage::Constructed;
      state_->Waiting.push_back(&entry);
      return;
    }
    state_->Unannounced.push_back(object);
  }
  entry.Reached = Entry::Stage::Ready;
  state_->Ready.push_back(&entry);
}

// False when a member has to wait for a factory that is still running.
bool Container::Fill(Injectable& object) {
  const auto isConstructing = [](const Match& match) {
    return match.Source->Reached == Entry::Stage::Constructing;
  };
  bool complete = true;
  for (Dependency* dependency : object.dependencies_) {
    if (dependency->filled_) continue;
    const auto matches = Lookup(dependency->type_, dependency->id_, dependency->need_, &object);
    if (std::ranges::any_of(matches, isConstructing)) {
      complete = false;
      continue;
    }
    dependency->targets_.clear();
    for (const Match& match : matches) dependency->targets_.push_back(Retain(match));
    dependency->filled_ = true;
  }
  return complete;
}

// Runs the OnInjected calls that are due, unless some object is still incomplete.
void Container::Settle() {
  for (Entry* entry : std::exchange(state_->Waiting, {})) Wire(*entry);
  while (state_->Waiting.empty() && !state_->Unannounced.empty()) {
    Injectable* object = state_->Unannounced.front();
    state_->Unannounced.pop_front();
    object->OnInjected();
  }
}

void Container::InjectInto(Injectable& object) {
  if (object.injected_) return;
  if (!Fill(object)) {
    throw ContainerError(fmt::format("{} needs an object that is still being made", ClassNameOf(object)));
  }
  object.injected_ = true;
  Settle();
  object.OnInjected();
}

void Container::Start() {
  // By index: any of these steps may add bindings.
  const auto forEachEntry = [&](auto step) {
    for (std::size_t i = 0; i < state_->Entries.size() && !IsDisposed(); ++i) step(state_->Entries[i]);
  };
  forEachEntry([&](Entry& entry) {
    if (entry.ContractsLeft > 0 && (!entry.Lazy || entry.Initializable)) Construct(entry);
  });
  forEachEntry([&](Entry& entry) { Wire(entry); });
  Settle();
  forEachEntry([](Entry& entry) {
    if (IInitializable* object = std::exchange(entry.Made.AsInitializable, nullptr)) object->Initialize();
  });
}

void Container::Dispose() {
  if (std::exchange(state_->Disposing, true)) return;
  DisposeObjects();
  state_->Tasks.End();
  // Unwinding a task can still make a lazy object or a child scope.
  DisposeObjects();
  state_->Disposed = true;
}

void Container::DisposeObjects() {
  // Searched afresh each time: disposing one child can destroy another.
  const auto liveChild = [&] {
    return std::ranges::find(state_->Children | std::views::reverse, false, &Container::IsDisposed);
  };
  for (auto child = liveChild(); child != state_->Children.rend(); child = liveChild()) (*child)->Dispose();

  for (std::size_t i = state_->Entries.size(); i-- > 0;) {
    try {
      if (IDisposable* object = std::exchange(state_->Entries[i].Made.AsDisposable, nullptr))
        object->Dispose();
    } catch (...) {
      log::Exception(std::current_exception());
    }
  }
}

void Container::Free() {
  Dispose();
  while (!state_->Children.empty()) state_->Children.back()->Free();
  if (Container* parent = std::exchange(state_->Parent, nullptr)) std::erase(parent->state_->Children, this);

  state_->ByContract.clear();
  state_->Waiting.clear();
  state_->Unannounced.clear();
  state_->Vacant.clear();
  const auto release = [](Entry& entry) { entry.Made = {}; };
  // First what a failed start left half wired, since nothing that is ready can depend on it.
  for (Entry& entry : state_->Entries | std::views::reverse) {
    if (entry.Reached != Entry::Stage::Ready) release(entry);
  }
  for (const auto ready = std::exchange(state_->Ready, {}); Entry * entry : ready | std::views::reverse)
    release(*entry);
  state_->Retained.clear();
  while (!state_->Entries.empty()) state_->Entries.pop_back();
}

}  // namespace lorvane::inline engine
