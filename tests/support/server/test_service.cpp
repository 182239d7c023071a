#include "support/server/test_service.h"

#include <gtest/gtest.h>

namespace lorvane::server {

TestService::TestService(const std::filesystem::path& file)
    : Service(file, [now = Start().UnixSeconds()] { return now; }) {}

TestService::Player TestService::LogIn(const std::string& credential) {
  const Json answer = Post({}, "/User/Login", {{"ugid", credential}, {"did", "device"}});
  return {answer["uid"].Text(), answer["ut"].Text()};
}

Json TestService::Send(const Player& player, const std::string& path, const std::string& body) {
  return Json::Parse(
      Handle({"POST", path + "?tag_game_id=game", {{"Vantor-UserToken", player.Token}}, body}).Body);
}

Json TestService::Post(const Player& player, const std::string& path, Json::Object body) {
  const Json envelope = Send(player, path, Json(std::move(body)).Set("gid", "game").Dump());
  EXPECT_EQ(envelope["s"].Or(0), 1) << path << ": " << envelope.Dump();
  return envelope["r"];
}

std::string TestService::CreateTeam(const Player& owner, const std::string& name, Json::Object overrides) {
  Json body = Json::Object{{"n", name}, {"d", ""}, {"l", "fox"}, {"ec", ""},
                           {"lg", 2},   {"v", 1},  {"mlj", 0},   {"ul", 60}};
  return Post(owner, "/Team/CreateTeam", body.Merge(std::move(overrides)).Members())["tbi"]["id"].Text();
}

}  // namespace lorvane::server
