/*
 * Finds objects in the popup on top and plays it by tapping or going back. Choose and Dismiss wait
 * for the queue to come to rest, act, and wait again, so a test can check the outcome on the next
 * line. Lookups start from TopRoot, which picks the popup anew each time.
 */
#include "support/navigation/popup_test.h"

#include <stdexcept>

#include "engine/ui/label.h"
#include "navigation/popups/popups_installer.h"

namespace lorvane::navigation {
namespace {

// More than the queue ever takes between one popup's last step and the next one's first.
constexpr int QuietFrames = 5;

}  // namespace

Ref<SceneObject> FindBelow(const SceneObject& parent, std::string_view name) {
  Ref<SceneObject> hidden;
  // Depth first: the first active match ends the search, and the first inactive one is kept in
  // case no other shows. With a hidden "ok" before a visible "ok", the visible one is returned. A
  // child that matches is not searched further itself.
  for (const Ref<SceneObject>& child : parent.Children()) {
    const Ref<SceneObject> found = child->Name() == name ? child : FindBelow(*child, name);
    if (found && found->IsActiveInHierarchy()) return found;
    if (!hidden) hidden = found;
  }
  return hidden;
}

PopupTest::PopupTest() { PopupsInstaller(GameScene().Services()); }

std::vector<std::string_view> PopupTest::Popups() const {
  std::vector<std::string_view> names;
  for (const PopupFlowEntityId id : Queue().Shown()) names.push_back(NameOf(id));
  return names;
}

void PopupTest::Settle() {
  for (int quiet = 0; quiet < QuietFrames; ++quiet) {
    // Taken before the step, so that a change of the active popup within the frame is noticed and
    // the count of quiet frames goes back.
    const PopupFlowState before = Queue().Active().Value();
    StepFrames();
    if (IsBlocked() || Queue().Active().Value() != before) quiet = 0;
    if (!StepUntil([this] { return !IsBlocked(); })) throw std::runtime_error("Input stays blocked");
  }
}

void PopupTest::Choose(std::string_view name) {
  // The popup on top may still change until the queue rests, and Find would look in the wrong one.
  Settle();
  Tap(Find(name));
  Settle();
}

void PopupTest::Dismiss() {
  Settle();
  PressBack();
  Settle();
}

Ref<SceneObject> PopupTest::Find(std::string_view name) const {
  if (Ref<SceneObject> found = FindBelow(TopRoot(), name)) return found;
  throw std::runtime_error(fmt::format("{} has no \"{}\"", TopRoot().Name(), name));
}

std::string PopupTest::TextOf(std::string_view name) const {
  return Find(name)->GetInChildren<Label>()->Text();
}

SceneObject& PopupTest::TopRoot() const {
  Ref<PopupFlowExposer> top;
  for (const auto& popup : GameScene().Root().GetAllInChildren<PopupFlowExposer>()) {
    if (!popup->Canvas->IsActiveAndEnabled()) continue;
    // With equal sorting orders the later one in the scene wins.
    if (!top || popup->Canvas->SortingOrder() >= top->Canvas->SortingOrder()) top = popup;
  }
  if (!top) throw std::runtime_error("No popup is open");
  return top->Root();
}

}  // namespace lorvane::navigation
