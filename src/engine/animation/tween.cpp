/*
 * Plays timelines as one-off tweens, kept in a component on the owning object. Animate finds the
 * owner and launches there. The component holds the lasting shared pointers, while a Tween handle
 * is weak and reports not running once its state is gone. The end of play, Cancel, a competing
 * launch and the owner's removal all meet in State::End.
 */
#include "engine/animation/tween.h"

#include <vector>

#include "engine/animation/playback.h"
#include "engine/core/subject.h"
#include "engine/scene/component.h"

namespace lorvane::inline engine {

struct Tween::State {
  std::shared_ptr<const Timeline> Frames;
  Playback Playing;
  Subject<Unit> Ended;

  void End() {
    // The playback is cleared before subscribers hear of it, so an End called again by one of them
    // does nothing, and Ended fires once.
    if (!Playing) return;
    Playing = {};
    Ended.OnNext();
  }
};

namespace {

// The tweens of one object.
class Tweens final : public Component {
 public:
  Tween Launch(Timeline timeline) {
    std::erase_if(tweens_, [](const auto& tween) { return !tween->Playing; });
    // Goes over a copy, since a subscriber to Ended may launch another tween here and change the
    // list.
    for (const auto& earlier : std::vector(tweens_)) {
      if (earlier->Frames->CompetesWith(timeline)) earlier->End();
    }
    const auto tween = std::make_shared<Tween::State>();
    tween->Frames = std::make_shared<Timeline>(std::move(timeline));
    tween->Playing = Playback(tween->Frames, Object());
    tweens_.push_back(tween);
    const Tween handle(tween);
    // The callback belongs to the state's own playback, so it takes the weak handle; a shared
    // pointer would let the state keep itself alive.
    tween->Playing.Run(WrapMode::None, [handle] { handle.Cancel(); });
    return handle;
  }

  void CancelAll() {
    for (const auto& tween : std::exchange(tweens_, {})) tween->End();
  }

 private:
  void OnAdded() override {
    Disposable.Add(Subscription([this] { CancelAll(); }));
  }

  std::vector<std::shared_ptr<Tween::State>> tweens_;
};

}  // namespace

bool Tween::IsRunning() const {
  const auto state = state_.lock();
  return state && state->Playing;
}

void Tween::Cancel() const {
  if (const auto state = state_.lock()) state->End();
}

Observable<Unit> Tween::Ended() const {
  // Whether it still runs is checked on subscribing, not when Ended is called.
  return Observable<Unit>::Defer([tween = *this] {
    return tween.IsRunning() ? tween.state_.lock()->Ended.Take(1) : Observable<Unit>::Return({});
  });
}

Task<> Tween::Wait(const CancellationToken& token) const { co_await Ended().FirstAsync(token); }

Tween Animate(const Target& owner, Timeline timeline) {
  const Ref<SceneObject> object = owner.Find();
  return object ? object->GetOrAdd<Tweens>().Launch(std::move(timeline)) : Tween();
}

Tween Animate(Timeline timeline) {
  if (timeline.Outputs().empty() || timeline.Outputs().front() == Target::Self()) {
    throw std::invalid_argument("A tween that does not begin with a target needs an owner");
  }
  const Target owner = timeline.Outputs().front();
  return Animate(owner, std::move(timeline));
}

void CancelTweens(const Target& owner) {
  const Ref<SceneObject> object = owner.Find();
  if (const Ref<Tweens> tweens = object ? object->Get<Tweens>() : nullptr) tweens->CancelAll();
}

}  // namespace lorvane::inline engine
