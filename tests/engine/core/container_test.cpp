/*
 * Tests how a Container builds, links and tears down objects, alone and with child scopes. Objects
 * declare Inject members, which are filled after construction, so two objects can point at each
 * other. Traced objects write their injection, start, disposal and freeing into one Trace bound in
 * the root, and tests compare the order of the entries.
 */
#include "engine/core/container.h"

#include <gmock/gmock.h>

#include "engine/core/completion_source.h"
#include "support/engine/loop_test.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Matches a callable that throws a ContainerError whose message contains the pattern.
auto FailsWith(const char* pattern) {
  return testing::ThrowsMessage<ContainerError>(testing::ContainsRegex(pattern));
}

struct IReader {
  virtual ~IReader() = default;
  int Reads = 1;
};
struct IWriter {
  virtual ~IWriter() = default;
  int Writes = 2;
};
// The two bases lie at different addresses within a Pipe, so a pointer passed on without
// conversion would read the wrong number.
struct Pipe : IReader, IWriter {};

struct Traced : Injectable, IInitializable, IDisposable {
  explicit Traced(std::string name) : Name(std::move(name)) {}
  ~Traced() override {
    // An object that was built but not injected has no Trace yet, and using the link would throw
    // inside a destructor.
    if (IsInjected()) Events->push_back("free " + Name);
  }
  void OnInjected() override { Events->push_back("inject " + Name); }
  void Initialize() override { Events->push_back("start " + Name); }
  void Dispose() override { Events->push_back("dispose " + Name); }

  std::string Name;
  Inject<Trace> Events{*this};
};

struct Hen;
// Egg and Hen each hold a link to the other, so neither could be a constructor argument of the
// other.
struct Egg : Traced {
  Egg() : Traced("egg") {}
  Inject<Hen> Mother{*this};
};
struct Hen : Traced {
  Hen() : Traced("hen") {}
  Inject<Egg> Laid{*this};
};

template <class T>
struct Needs : Injectable {
  Inject<T> Value{*this};
};

class ContainerTest : public LoopTest {
 protected:
  ContainerTest() { root->BindReference(trace); }

  // Declared before root and so destroyed after it, because tearing root down still writes here.
  Trace trace;
  std::unique_ptr<Container> root = std::make_unique<Container>();
};

TEST_F(ContainerTest, ACycleIsBuiltInPassesAndTornDownInReverseAgainAndAgain) {
  for (int round = 0; round < 3; ++round) {
    trace.clear();
    {
      Container scene(root.get());
      scene.Bind<Hen>();
      scene.Bind<Egg>();
      scene.Start();
      EXPECT_EQ(scene.Resolve<Hen>().Laid->Mother.Get(), &scene.Resolve<Hen>());
    }
    // The egg is injected first, as the hen needs it, though the hen was bound first. Starting
    // follows the order of binding, disposal reverses it, and freeing reverses the injection.
    EXPECT_THAT(trace, ElementsAre("inject egg", "inject hen", "start hen", "start egg", "dispose egg",
                                   "dispose hen", "free hen", "free egg"));
  }
}

TEST_F(ContainerTest, ContractsShareOneInstanceAndHideItsClass) {
  root->Bind<Pipe, IReader, IWriter>();
  EXPECT_EQ(root->Resolve<const IWriter>().Writes, 2);
  // Both are cast back to the whole object, since pointers to the two contracts cannot be compared
  // directly.
  EXPECT_EQ(dynamic_cast<Pipe*>(&root->Resolve<IReader>()), dynamic_cast<Pipe*>(&root->Resolve<IWriter>()));
  EXPECT_EQ(root->TryResolve<Pipe>(), nullptr);
}

TEST_F(ContainerTest, MembersAreFilledByIdOptionallyAndFromEveryScope) {
  struct Component : Injectable {
    Inject<std::string> Menu{*this, "Menu"};
    Inject<int> Nearest{*this};
    InjectAll<int> Numbers{*this};
    // The type is declared but has no definition, and an optional link to it simply stays empty.
    InjectOptional<struct NeverDefined> Absent{*this};
    Inject<Container> Scope{*this};
  } component;
  root->BindValue(std::string("game")).WithId("Game");
  root->BindValue(std::string("menu")).WithId("Menu");
  root->BindValue(1);
  Container scene(root.get());
  scene.BindValue(2);
  scene.InjectInto(component);

  EXPECT_EQ(*component.Menu, "menu");
  // The scene's 2 hides the root's 1 for a single link, while InjectAll gathers both, the nearest
  // scope first.
  EXPECT_EQ(*component.Nearest, 2);
  EXPECT_THAT(component.Numbers.Get(), ElementsAre(testing::Pointee(2), testing::Pointee(1)));
  EXPECT_FALSE(component.Absent);
  EXPECT_EQ(component.Scope.Get(), &scene);
}

TEST_F(ContainerTest, ALazyObjectIsMadeOnFirstUseByTheScopeThatBoundIt) {
  int made = 0;
  root->BindValue(1);
  root->BindFactory<Needs<int>>([&](Container&) { return ++made, std::make_unique<Needs<int>>(); }).Lazy();
  root->Bind<Traced>("eager").Lazy();
  root->Start();
  EXPECT_EQ(made, 0);
  // Start builds the Traced in spite of Lazy, but leaves the factory's object for its first use.
  EXPECT_THAT(trace, ElementsAre("inject eager", "start eager"));

  Container scene(root.get());
  scene.BindValue(2);
  // Asked for through the scene, the object is still made in the root that bound it, and so gets 1
  // and not 2.
  EXPECT_EQ(*scene.Resolve<Needs<int>>().Value, 1);
  root->Resolve<Needs<int>>();
  EXPECT_EQ(made, 1);
}

TEST_F(ContainerTest, AFactoryMayBePartOfACycleOfMembers) {
  struct Plain {
    Needs<Plain>& User;
  };
  // Plain needs its user as it is built, but the user's link back can be filled later, and that
  // lets the cycle close.
  root->BindFactory<Plain>(
      [](Container& c) { return std::make_shared<Plain>(Plain{c.Resolve<Needs<Plain>>()}); });
  root->Bind<Needs<Plain>>();
  root->Start();
  EXPECT_EQ(root->Resolve<Plain>().User.Value.Get(), &root->Resolve<Plain>());
}

TEST_F(ContainerTest, WiringMistakesSayWhatWasWantedAndByWhom) {
  root->Bind<Hen>();
  EXPECT_THAT([&] { root->Start(); }, FailsWith("No binding for .*Egg, wanted by .*Hen"));
  // The failed start leaves nothing half built behind that a later Resolve would hand out.
  EXPECT_THAT([&] { root->Resolve<Hen>(); }, FailsWith("No binding for .*Egg"));
  root->BindValue(1);
  root->BindValue(2);
  // The factory's type is named as the one that wanted the int.
  root->BindFactory<long>([](Container& c) { return std::make_shared<long>(c.Resolve<int>()); });
  EXPECT_THAT([&] { root->Resolve<long>(); }, FailsWith("Several bindings for int, wanted by long"));
  // A factory that asks for its own product can have no member link to wait for, so this must fail
  // and not recurse.
  root->BindFactory<Pipe>([](Container& c) { return c.ResolveShared<Pipe>(); });
  EXPECT_THAT([&] { root->Resolve<Pipe>(); }, FailsWith("break the cycle"));
  EXPECT_THAT([] { *Needs<int>().Value; }, FailsWith("Needs<int> used int before it was injected"));
}

TEST_F(ContainerTest, ARebindLeavesTheOldObjectToTheScopeThatUsesIt) {
  root->BindValue(1);
  // Watches the old value without keeping it alive.
  const std::weak_ptr<int> old = root->ResolveShared<int>();
  auto scene = std::make_unique<Container>(root.get());
  const auto user = scene->Create<Needs<int>>();

  root->Rebind(std::make_shared<int>(2));
  // The object already linked keeps 1, while a new request gets 2.
  EXPECT_EQ(*user->Value, 1);
  EXPECT_EQ(scene->Resolve<int>(), 2);

  // The scene held the old value for its user, so it is freed with the scene. The user itself
  // survives in the test, and its link now throws.
  scene.reset();
  EXPECT_TRUE(old.expired());
  EXPECT_THAT([&] { *user->Value; }, FailsWith("after its container was torn down"));
  root->Unbind<int>();
  EXPECT_FALSE(root->Has<int>());
}

// Rebinding reuses the places of unbound instances, and must keep every binding apart while it does.
TEST_F(ContainerTest, RebindingAgainAndAgainKeepsEachBindingItsOwn) {
  root->BindValue(std::string("first")).WithId("name");
  root->Bind<Pipe, IReader, IWriter>();
  std::vector<std::weak_ptr<int>> old;
  for (int round = 0; round < 50; ++round) {
    root->Rebind(std::make_shared<int>(round));
    old.push_back(root->ResolveShared<int>());
    root->Rebind(std::make_shared<std::string>(fmt::format("name {}", round)), "name");
    // Finds a double to remove in odd rounds and nothing in even ones, which must do no harm. The
    // last round, 49, leaves none bound.
    root->Unbind<double>();
    if (round % 2 == 0) root->BindValue(0.5);
  }
  root->Start();
  EXPECT_EQ(root->Resolve<int>(), 49);
  EXPECT_EQ(root->Resolve<std::string>("name"), "name 49");
  EXPECT_FALSE(root->Has<double>());
  EXPECT_EQ(&root->Resolve<IReader>(), static_cast<IReader*>(&static_cast<Pipe&>(root->Resolve<IWriter>())));
  // The newest value is still bound and must be left out of the check.
  old.pop_back();
  EXPECT_TRUE(std::ranges::all_of(old, &std::weak_ptr<int>::expired));
}

TEST_F(ContainerTest, AChildThatOutlivesItsParentIsTornDownFirst) {
  root->Bind<Traced>("parent");
  root->Start();
  Container child(root.get());
  child.Bind<Traced>("child");
  child.Start();
  trace.clear();

  // The child is disposed before the parent it may depend on. It remains usable as an object
  // afterwards, but finds no bindings.
  root.reset();
  EXPECT_THAT(trace, ElementsAre("dispose child", "dispose parent", "free child", "free parent"));
  EXPECT_FALSE(child.Has<Trace>());
}

TEST_F(ContainerTest, TasksEndAfterDisposalAndBeforeAnythingIsFreedEvenIfADisposalThrows) {
  struct Worker : Traced {
    Worker() : Traced("worker") {}
    void Initialize() override { Tasks->Forget(Work()); }
    Task<> Work() {
      // A shared_ptr runs its deleter even for a null pointer, so this notes the moment when the
      // coroutine's locals are destroyed.
      const std::shared_ptr<void> onUnwind(nullptr, [this](void*) { Events->push_back("task ended"); });
      co_await Never.Wait();
    }
    Inject<TaskScope> Tasks{*this};
    // Is not completed by anything, so the task can end just by being cancelled.
    CompletionSource<> Never;
  };
  struct Clumsy : IDisposable {
    void Dispose() override { throw std::runtime_error("clumsy"); }
  };
  root->Bind<Worker>();
  // Bound last and so disposed first: its exception is logged, and the worker's disposal must
  // still follow.
  root->Bind<Clumsy>();
  root->Start();
  root.reset();
  EXPECT_THAT(trace, ElementsAre("inject worker", "dispose worker", "task ended", "free worker"));
  EXPECT_THAT(Log.TakeErrors(), ElementsAre("clumsy"));
}

}  // namespace
}  // namespace lorvane
