// Decides which popup shows, which goes behind and which waits, and then moves them one at a time.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/subject.h"
#include "foundation/abstract_controller.h"
#include "navigation/popups/queue/popup_flow.h"

namespace lorvane::navigation {

// Add and Remove settle at once where every display belongs, and leave commands that bring the screen into
// line at the ends of the following frames. So no decision depends on how far those commands have got.
class PopupFlowManager : public AbstractController<PopupFlowManager>, public IPopupFlowManager {
 public:
  PopupFlowToken Add(IPopupFlowEntity& entity) override;
  void Remove(PopupFlowToken token) override;
  void RemoveAll(const IPopupFlowEntity& entity) override;
  bool Contains(PopupFlowToken token) const override;

  ReadOnlyReactiveProperty<PopupFlowState> Active() const override { return active_; }
  Observable<PopupFlowState> Closed() const override { return closed_; }
  std::vector<PopupFlowEntityId> Shown() const override;

 protected:
  void InitializeController() override {}

  // The display in front is above the standard depth, and paused ones climb towards it from the back depth.
  virtual int StandardDepth() const { return 0; }
  virtual int BackDepth() const { return 0; }
  virtual int DepthStep() const { return 10; }

 private:
  enum class CommandType { Resume, Pause, Show };
  struct Command {
    CommandType Type;
    PopupFlowState State;
  };

  // Back to front: the waiting, the paused, and the one in front.
  std::vector<PopupFlowState> Displays() const;
  PopupFlowState Find(PopupFlowToken token) const;
  PopupFlowState FindToMerge(PopupFlowEntityId id) const;
  bool IsShuttingDown() const;
  void BringToFront(const PopupFlowState& state, CommandType how);
  void HandOver();

  void EnqueueCommand(CommandType type, const PopupFlowState& state);
  Task<> HandleCommands();
  Task<> Run(Command command);
  Task<> Show(PopupFlowState state);
  int PausedDepth(const PopupFlowState& state) const;

  Inject<Container> container_{*this};
  Inject<PopupFlowTokens> tokens_{*this};

  std::vector<PopupFlowState> waiting_;  // both oldest first
  std::vector<PopupFlowState> paused_;
  PopupFlowState front_;
  // While the end of the front display is being announced, newcomers wait with the others for its place.
  bool handingOver_ = false;

  std::deque<Command> commands_;
  bool handlingCommands_ = false;

  ReactiveProperty<PopupFlowState> active_;
  Subject<PopupFlowState> closed_;
};

}  // namespace lorvane::navigation
