/*
 * Pins the order in which a controller is torn down. The controller starts three waits with
 * different tokens, and each leaves a note when its coroutine frame ends, so the list of notes
 * shows which were cancelled, which were destroyed while suspended, and that the controller was
 * freed last.
 */
#include "foundation/abstract_controller.h"

#include <gmock/gmock.h>

#include "engine/core/container.h"
#include "engine/core/subject.h"
#include "support/engine/loop_test.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;
using AbstractControllerTest = LoopTest;

class BellController : public AbstractController<BellController> {
 public:
  BellController(Observable<Unit> rings, Notes* notes) : rings_(rings), notes_(notes) {}
  ~BellController() override { notes_->push_back("freed"); }

  void Dispose() override {
    AbstractController::Dispose();
    own_.Cancel();
  }

 private:
  void InitializeController() override {
    rings_.Subscribe([this] { notes_->push_back(Tag()); }).AddTo(Disposable);
    Tasks.Forget(Wait("no token", {}));
    Tasks.Forget(Wait("own token", own_.Token()));
    Tasks.Forget(Wait("lifetime", Lifetime()));
  }

  Task<> Wait(std::string name, CancellationToken token) {
    // Reads the name by reference when the frame ends, so the note includes " cancelled" if the
    // wait was resumed by its token. A frame destroyed while still suspended leaves the bare name.
    const Subscription local([&] { notes_->push_back(name); });
    if (co_await SuppressCancellation(Delay(1h, token))) name += " cancelled";
  }

  Observable<Unit> rings_;
  Notes* notes_;
  CancellationSource own_;
};

TEST_F(AbstractControllerTest, TearDownCancelsThenDestroysTasksAndOnlyThenFrees) {
  const Subject<Unit> rings;
  Notes notes;
  {
    Container container;
    container.Bind<BellController>(rings, &notes);
    container.Start();
    rings.OnNext();
    container.Dispose();
    // The subscription ended with the disposal, so this ring adds no second tag.
    rings.OnNext();
  }
  EXPECT_THAT(notes, ElementsAre("[BellController]", "lifetime cancelled", "own token cancelled", "no token",
                                 "freed"));
}

}  // namespace
}  // namespace lorvane
