/*
 * Answers the requests about logging in and about players' names and pictures. The login routes
 * turn a credential into a user id and a token by way of the accounts functions, and QuickLogin
 * turns such a token back into its user. The profile getters take user ids from the request
 * itself, while the two setters write to call.User and are therefore listed for logged-in callers
 * only.
 */
#include "server/users/user_routes.h"

#include "engine/text/utf8.h"
#include "server/users/accounts.h"
#include "server/users/wording.h"

namespace lorvane::server {
namespace {

enum class LoginStatus { Ok = 1, InvalidToken = 2 };
enum class LinkType { Google = 1, Apple = 2, Facebook = 4 };

namespace profile_status {
// Bits, so that one answer can carry several problems at once. A name that is offensive and too
// long gives 2 | 4 | 8 = 14.
constexpr int Success = 1;
constexpr int Error = 2;
constexpr int NameIsOffensive = 4;
constexpr int NameIsTooLong = 8;
constexpr int PictureIsTooLong = 16;
constexpr int NameIsTooShort = 32;
}  // namespace profile_status

Json Login(const Call& call) {
  const std::string credential = call.Text("ugid");
  // An empty credential would hash like any other, and all who sent one for the same game would
  // share an account.
  if (credential.empty()) throw Refusal{EnvelopeStatus::InvalidParameter};
  const std::string user = FindOrCreateUser(call.Db, call.Text("gid"), "guest", credential);
  return Json::Object{{"uid", user}, {"ut", IssueToken(call.Db, user)}};
}

// Issues no new token: the caller goes on using the one it sent. An unknown token, or one that
// IssueToken has since deleted, gives InvalidToken and an empty uid.
Json QuickLogin(const Call& call) {
  const auto user = UserOfToken(call.Db, call.Text("ut"));
  return StatusAnswer(user ? LoginStatus::Ok : LoginStatus::InvalidToken).Set("uid", user.value_or(""));
}

// There is no provider to ask, so a credential works like a password: it opens only the account it made.
Json ProviderLogin(const Call& call, const std::string& credentialKey, LinkType link) {
  const std::string credential = call.Text(credentialKey);
  if (credential.empty()) return StatusAnswer(LoginStatus::InvalidToken);

  // The request key also serves as the provider's name in the hash, so the same credential under
  // "gt" and "at" leads to two users. Renaming a key would cut players off from their accounts.
  const std::string user = FindOrCreateUser(call.Db, call.Text("gid"), credentialKey, credential);
  Json answer = Json::Object{{"uid", user}, {"ut", IssueToken(call.Db, user)}};
  // A second, separate token for the same user. It takes up a place of its own among those that
  // IssueToken keeps.
  if (link == LinkType::Apple) answer.Set("qt", IssueToken(call.Db, user));
  return answer.Merge(StatusAnswer(LoginStatus::Ok)).Set("lt", static_cast<int>(link));
}

// Gives nothing for an unknown id, and leaves it to the callers what to answer then. The columns
// are read by position, so the SELECT list and the indexes must change together.
std::optional<Json> ProfileOf(const Call& call, const std::string& user) {
  const auto row = call.Db.QueryOne("SELECT name, picture, flagged FROM users WHERE id = ?", {user});
  if (!row) return std::nullopt;
  return Json::Object{
      {"uid", user}, {"n", (*row)[0].Text()}, {"p", (*row)[1].Text()}, {"bb", (*row)[2].Int() != 0}};
}

// An unknown user is answered with an empty object under "u", not with a refusal.
Json GetUserInfo(const Call& call) {
  return Json::Object{{"u", ProfileOf(call, call.Text("uid")).value_or(Json::Object{})}};
}

Json GetUsersInfo(const Call& call) {
  Json::Array profiles;
  for (const std::string& user : call.Body["uids"].List<std::string>()) {
    // Unknown ids are left out, so the answer may hold fewer profiles than were asked for. Callers
    // must match them by "uid", not by position.
    if (auto profile = ProfileOf(call, user)) profiles.push_back(*std::move(profile));
  }
  return Json::Object{{"u", profiles}};
}

Json SetUserName(const Call& call) {
  const std::string name = call.Text("n");
  // Counted in UTF-16 units, not bytes: an emoji outside the basic plane counts as two, so with
  // one letter beside it a name reaches the minimum of three.
  const std::size_t length = utf8::Utf16Length(name);
  // All the checks run before anything is answered, so the player learns of every problem in one
  // go.
  int problems = 0;
  if (IsOffensive(name)) problems |= profile_status::NameIsOffensive;
  if (length > MaxNameLength) problems |= profile_status::NameIsTooLong;
  if (length < MinNameLength) problems |= profile_status::NameIsTooShort;
  if (problems != 0) return StatusAnswer(profile_status::Error | problems);

  // A new name has passed the checks, so it also clears the flag that ProfileOf reports as "bb".
  call.Db.Execute("UPDATE users SET name = ?, flagged = 0 WHERE id = ?", {name, call.User});
  return StatusAnswer(profile_status::Success);
}

Json SetUserPicture(const Call& call) {
  const std::string picture = call.Text("p");
  // A length of 64 still passes; 65 gives 2 | 16 = 18 and leaves the old picture in place.
  if (picture.size() > MaxPictureIdLength) {
    return StatusAnswer(profile_status::Error | profile_status::PictureIsTooLong);
  }
  call.Db.Execute("UPDATE users SET picture = ? WHERE id = ?", {picture, call.User});
  return StatusAnswer(profile_status::Success);
}

}  // namespace

// The table is static, so it outlives the call. The lambdas capture nothing, which lets them stand
// beside plain functions, and they add the request key and link type that ProviderLogin needs.
Routes UserRoutes() {
  static constexpr Route Table[] = {
      {"/User/Login", Access::Anyone, Login},
      {"/Login/QuickLogin", Access::Anyone, QuickLogin},
      {"/Login/GoogleLogin", Access::Anyone,
       [](const Call& c) { return ProviderLogin(c, "gt", LinkType::Google); }},
      {"/Login/AppleLogin", Access::Anyone,
       [](const Call& c) { return ProviderLogin(c, "at", LinkType::Apple); }},
      {"/Login/FacebookLogin", Access::Anyone,
       [](const Call& c) { return ProviderLogin(c, "ft", LinkType::Facebook); }},
      {"/UserProfile/GetUserInfo", Access::Anyone, GetUserInfo},
      {"/UserProfile/GetUsersInfo", Access::Anyone, GetUsersInfo},
      {"/UserProfile/SetUserName", Access::LoggedIn, SetUserName},
      {"/UserProfile/SetUserPicture", Access::LoggedIn, SetUserPicture},
  };
  return Table;
}

}  // namespace lorvane::server
