// The base of all long-lived game logic: made, started and disposed by its container.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/cancellation.h"
#include "engine/core/inject.h"
#include "engine/core/lifecycle.h"
#include "engine/core/subscription.h"
#include "engine/core/task_scope.h"
#include "engine/core/type_key.h"

namespace lorvane::inline foundation {

// Derive from AbstractController<Self> to log under the class's name, otherwise from AbstractController<>.
template <class Self = void>
class AbstractController;

template <>
class AbstractController<void> : public Injectable, public IInitializable, public IDisposable {
 public:
  void Initialize() final;
  // Ends the subscriptions and cancels Lifetime(). An override calls this too.
  void Dispose() override;

 protected:
  AbstractController();
  ~AbstractController() override;

  virtual void InitializeController() = 0;

  // For every wait that should stop with the controller.
  CancellationToken Lifetime() const { return Tasks.Token(); }
  static std::string TagOf(std::string_view qualifiedName);

  CompositeDisposable Disposable;
  // What is still waiting once the whole container is disposed is destroyed, before anything is freed.
  TaskScope Tasks;

 private:
  InjectOptional<TaskScope> containerTasks_{*this};
};

template <class Self>
class AbstractController : public AbstractController<> {
 protected:
  // "[SfxController]": how the controller's error lines begin.
  static std::string Tag() { return TagOf(QualifiedTypeName<Self>()); }
};

}  // namespace lorvane::inline foundation
