/*
 * Runs the scene loader against two small scenes and records what happens to their services and
 * components in one list of events. Requests go to the loader stream, and stepping frames lets the
 * director end the old scene and build the new one. The order of events, the progress values and
 * the current scene's name are then checked.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "engine/scene/scene_director.h"
#include "foundation/scene_loading/scene_loader_stream.h"
#include "foundation/scene_loading/single_scene_loader_controller.h"
#include "support/engine/stage_test.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

struct Service : Injectable, IInitializable, IDisposable {
  void Initialize() override { Heard->push_back("start " + Own->Name()); }
  void Dispose() override { Heard->push_back("dispose"); }
  Inject<Events> Heard{*this};
  Inject<Scene> Own{*this};
};

struct Prop : Component {
  // Reaches the list through the scene's own service, so that service must be available before the
  // component wakes and until it is destroyed.
  void Awake() override { Used->Heard->push_back("awake"); }
  void OnDestroy() override { Used->Heard->push_back("destroy"); }
  Inject<Service> Used{*this};
};

class SceneLoaderTest : public StageTest {
 protected:
  SceneLoaderTest() {
    const auto build = [](Scene& scene) {
      scene.Services().Bind<Service>();
      scene.Root().Add<Prop>();
    };
    director_.SetScenes({{"first", build}, {"second", build}});
    // The director and the event list are bound before the container starts, since the loader and
    // the scenes' services depend on them.
    Services.BindReference(director_);
    Services.BindReference(events_);
    SceneLoaderInstaller(Services);
    Services.Start();
    Load({0});
    StepFrames(2);
  }

  void Load(SceneData request) { Services.Resolve<ISceneLoaderStream>().LoadScene(std::move(request)); }

  Events events_;
  // Declared after the event list and so destroyed before it, because its scenes write to that
  // list.
  SceneDirector director_{Loop, GetStage(), Services};
};

TEST_F(SceneLoaderTest, TheOldSceneEndsBeforeTheNewOneWakesAndStarts) {
  std::vector<float> progress;
  Load({1, [&](float value) { progress.push_back(value); }});
  // Empties the list as it checks the first scene, so the next check sees only the change of
  // scene.
  EXPECT_THAT(std::exchange(events_, {}), ElementsAre("awake", "start first"));
  StepFrames(10);
  EXPECT_THAT(events_, ElementsAre("dispose", "destroy", "awake", "start second"));
  ASSERT_GT(progress.size(), 1u);
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.back(), 1);
}

TEST_F(SceneLoaderTest, EveryRequestLoadsAndOnlyTheNewestHearsProgress) {
  float older = 0, newer = 0;
  Load({1, [&](float value) { older = value; }});
  Load({0, [&](float value) { newer = value; }});
  StepFrames(10);
  // The first request is not dropped: its scene starts and is then replaced by the newer one. Its
  // progress callback, however, is never given a value above 0.
  EXPECT_THAT(events_, testing::Contains("start second"));
  EXPECT_EQ(director_.Current()->Name(), "first");
  EXPECT_EQ(older, 0);
  EXPECT_EQ(newer, 1);
}

TEST_F(SceneLoaderTest, SurvivesABadIndexAndTakesRequestsFromOtherThreads) {
  // The two scenes have indices 0 and 1, so 2 is just out of range. It is logged, and the loader
  // goes on to serve the next request.
  Load({2});
  StepFrames(10);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre("There is no scene with index 2"));

  ISceneLoaderStream& loader = Services.Resolve<ISceneLoaderStream>();
  // The thread has ended before the frames are stepped, so the request must be kept until the loop
  // takes it up.
  std::thread([&] { loader.LoadScene({1}); }).join();
  StepFrames(10);
  EXPECT_EQ(director_.Current()->Name(), "second");
}

}  // namespace
}  // namespace lorvane
