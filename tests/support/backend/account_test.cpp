/*
 * Builds the backend in two containers. Root holds the system, the local cloud and the backend's
 * services for the whole test; Scene is its child and is replaced by each LoadScene, together with
 * the profile. SetUp binds everything in Root, starts it and loads a first, unconnected scene, so
 * a test can load another to see what outlasts a change of scene.
 */
#include "support/backend/account_test.h"

#include "backend/backend_installer.h"
#include "backend/wire/endpoints.h"
#include "contracts/relays.h"
#include "contracts/session/user_streams.h"
#include "desktop/system/cloud/local_cloud.h"
#include "desktop/system/games/local_games_service.h"
#include "desktop/system/http/http_client_transport.h"
#include "desktop/system/json_file.h"
#include "desktop/system/sign_in/local_sign_in_kits.h"
#include "engine/assets/assets_installer.h"
#include "foundation/cloud/cloud_streams.h"
#include "foundation/io/io_service.h"
#include "foundation/scene_loading/scene_loader_stream.h"
#include "platform/device_id.h"

namespace lorvane::backend {

void AccountTest::SetUp() {
  System.Install(Root);
  Root.Bind<desktop::HttpClientTransport, platform::IHttpTransport>();
  Root.BindValue(Endpoints{});
  Root.BindValue(platform::DeviceId{"device"});
  Root.Bind<desktop::LocalGamesService, platform::IGamesService>();
  Root.Bind<SceneLoaderStream, ISceneLoaderStream>();
  desktop::LocalCloudInstaller(Root);
  desktop::LocalSignInKitsInstaller(Root);
  AssetsInstaller(Root);
  IoInstaller(Root);
  CloudStreamsInstaller(Root);
  contracts::RootRelaysInstaller(Root);
  BackendInstaller(Root);
  Root.Start();
  LoadScene(false);
}

void AccountTest::TearDown() {
  LoopTest::TearDown();
  Scene.reset();
}

void AccountTest::LoadScene(bool connected) {
  // The old scene must be gone before the new user is announced, or its services would still be
  // there to react to it.
  Scene.reset();
  Profile = std::make_shared<data::UserData>(
      data::ProfileHost{System.Files, System.Time, System.Dice, "1.2.3", "en"}, connected);
  // Announced in Root before the new scene is built, so the scene's services find the user already
  // set.
  Root.Resolve<contracts::UserChangedStream>().SetUser(Profile);

  Scene = std::make_unique<Container>(&Root);
  Scene->BindInstance(Profile);
  contracts::GameSceneRelaysInstaller(*Scene);
  AuthInstaller(*Scene);
  // Comes after the standard bindings and before the start, so a derived test can still add its
  // own.
  Install(*Scene);
  Scene->Start();
  StepFrames(2);
}

std::optional<Json> AccountTest::Document(std::string_view collection, const platform::CloudUser& user) {
  // Reads the file directly: collection "saves" and user "u1" give cloud/saves/u1.json.
  return desktop::ReadJsonObject(System.Files,
                                 std::filesystem::path("cloud") / collection / (user.UserId + ".json"));
}

}  // namespace lorvane::backend
