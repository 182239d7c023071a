/*
 * Takes every request of the backend, finds its handler and wraps the result in an envelope, with
 * the controls that seed, reset and disturb the service beside it. A request passes from Handle,
 * which logs it and applies faults, to Answer, which sends a POST to its route inside a
 * transaction and any other method to Get. One mutex guards the database, the clock offset, the
 * faults and the log, so requests and controls run one at a time. The private steps expect it to
 * be held already.
 */
#include "server/service.h"

#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "server/fault.h"
#include "server/leaderboards/config_routes.h"
#include "server/leaderboards/league_routes.h"
#include "server/leaderboards/stored_calendar.h"
#include "server/leaderboards/tournament_routes.h"
#include "server/messages/message_routes.h"
#include "server/seed.h"
#include "server/storage/documents.h"
#include "server/storage/schema.h"
#include "server/teams/member_routes.h"
#include "server/teams/team_routes.h"
#include "server/users/accounts.h"
#include "server/users/user_routes.h"

namespace lorvane::server {
namespace {

constexpr int HttpNotFound = 404;
constexpr int HttpInternalError = 500;

// No minimum version, so no update is ever asked for.
constexpr const char* DefaultUpdateText = "0";

// Built on the first call and kept for good. Should two tables list the same path, emplace keeps
// the earlier one.
const std::map<std::string_view, Route>& RoutesByPath() {
  static const auto all = [] {
    std::map<std::string_view, Route> routes;
    for (const Routes table : {UserRoutes(), MessageRoutes(), ConfigRoutes(), TournamentRoutes(),
                               LeagueRoutes(), TeamRoutes(), MemberRoutes()}) {
      for (const Route& route : table) routes.emplace(route.Path, route);
    }
    return routes;
  }();
  return all;
}

// The update text is at "/<application id>", and such ids are dotted names.
bool IsUpdatePath(const std::string& path) {
  // The last slash must also be the first character, and a dot must follow somewhere: "/a.b.c"
  // passes, "/a/b.c" and "/abc" do not.
  return path.rfind('/') == 0 && path.find('.') != std::string::npos;
}

}  // namespace

Service::Service(const std::filesystem::path& databaseFile, Clock clock)
    : database_(databaseFile), clock_(std::move(clock)) {
  CreateTables(database_);
}

Response Service::Handle(const Request& request) {
  const std::scoped_lock lock(mutex_);
  // There is no log until TakeRequestLog has been called once, so requests are not piled up for
  // nobody.
  if (requestLog_) requestLog_->push_back(request);
  // Taken before the request is tried, so it uses up one of the fault's calls even if the answer
  // then fails.
  const std::string fault = TakeFault(request.Path());
  try {
    // Some faults keep the request from being carried out at all; ApplyFault then gets an empty
    // response and the database is left alone.
    return ApplyFault(fault, IsCarriedOutUnder(fault) ? Answer(request) : Response());
  } catch (const std::exception& error) {
    // Never an envelope error: on those the game drops the scores that it was retrying.
    log::Error("[Server] {} failed: {}", request.Path(), error.what());
    return {.Status = HttpInternalError};
  }
}

std::vector<std::string> Service::PostPaths() {
  std::vector<std::string> paths;
  for (const auto& [path, route] : RoutesByPath()) paths.emplace_back(path);
  return paths;
}

void Service::Seed(const JsonReader& seed, const std::filesystem::path& folder) {
  const std::scoped_lock lock(mutex_);
  // In one transaction, so a mistake halfway through the seed leaves nothing of it behind.
  database_.Transaction([&] { ApplySeed(database_, seed, folder, Now()); });
}

void Service::SeedFromFile(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw JsonError(file.string() + ": cannot be read");
  // Seed takes the lock, so this method does not. File names in the seed count from the folder of
  // the seed file.
  Seed(JsonReader::Parse(std::string(std::istreambuf_iterator<char>(stream), {}), file.string()),
       file.parent_path());
}

bool Service::HasPlayers() {
  const std::scoped_lock lock(mutex_);
  return database_.QueryOne("SELECT 1 FROM users LIMIT 1").has_value();
}

void Service::Reset() {
  const std::scoped_lock lock(mutex_);
  database_.Transaction([&] { EmptyTables(database_); });
  // Time and faults go back to the start with the tables, but the request log is kept.
  clockOffset_ = 0;
  faults_.clear();
}

void Service::AdvanceClock(std::int64_t seconds) {
  const std::scoped_lock lock(mutex_);
  clockOffset_ += seconds;
}

void Service::EndPeriod(LeaderboardType type) {
  const std::scoped_lock lock(mutex_);
  const std::int64_t now = Now();
  for (const Season& season : LoadCalendar(database_).Running(type, now)) {
    if (const Period* period = season.PeriodAt(now)) {
      // Moves the clock forward to exactly the period's end: with an end of 1000 and now at 940,
      // by 60 seconds. The period is then no longer running, but Entry::HasResult stays false for
      // another ComputingSeconds.
      clockOffset_ += period->End - now;
      // Stops at the first running season with a present period, since the offset moves time for
      // all of them.
      return;
    }
  }
}

void Service::SetFault(const std::string& path, const std::string& mode, int calls) {
  const std::scoped_lock lock(mutex_);
  // Replaces an earlier fault for the path. An empty mode gets 0 calls, which turns the fault off.
  faults_[path] = {mode, mode.empty() ? 0 : calls};
}

std::vector<Request> Service::TakeRequestLog() {
  const std::scoped_lock lock(mutex_);
  // Leaves an empty log in place, so each call gives the requests since the one before. The first
  // call gives none and starts the logging.
  return std::exchange(requestLog_, std::vector<Request>()).value_or(std::vector<Request>());
}

std::string Service::TakeFault(const std::string& path) {
  // A fault set for the path itself goes before the one for "*". Once its calls are used up, the
  // search goes on to "*".
  for (const std::string& key : {path, std::string("*")}) {
    const auto fault = faults_.find(key);
    if (fault == faults_.end() || fault->second.CallsLeft <= 0) continue;
    --fault->second.CallsLeft;
    return fault->second.Mode;
  }
  return {};
}

Response Service::Answer(const Request& request) {
  const std::string path = request.Path();
  if (request.Method != "POST") return Get(path);
  const auto route = RoutesByPath().find(path);
  if (route == RoutesByPath().end()) return {.Status = HttpNotFound};

  Json envelope;
  try {
    // Refusal and JsonError are caught outside the transaction, so they pass through it first and
    // the handler's writes are undone before the envelope is made. Other exceptions go on to
    // Handle, which answers with an HTTP error.
    database_.Transaction(
        [&] { envelope = StatusAnswer(EnvelopeStatus::Ok).Set("r", Post(route->second, request)); });
  } catch (const Refusal& refusal) {
    envelope = StatusAnswer(refusal.Status);
  } catch (const JsonError& error) {
    envelope = StatusAnswer(EnvelopeStatus::InvalidParameter).Set("error", error.what());
  }
  return {.Body = envelope.Dump()};
}

Response Service::Get(const std::string& path) {
  if (IsUpdatePath(path)) {
    // Read as a document on each request, so a seeded text takes effect at once.
    return {.Body = ReadDocument(database_, "update").value_or(DefaultUpdateText),
            .ContentType = "text/plain"};
  }
  if (path == CampaignImpressionPath) return {.ContentType = "text/plain"};
  if (path == CampaignPicturePath) {
    if (auto picture = ReadDocument(database_, "campaign-picture")) {
      return {.Body = *std::move(picture), .ContentType = "image/png"};
    }
  }
  return {.Status = HttpNotFound};
}

Json Service::Post(const Route& route, const Request& request) {
  std::string user;
  if (route.Needs == Access::LoggedIn) {
    // The token is checked before the body is parsed, so a bad token is answered UserNotFound even
    // when the body is broken too.
    const auto found = UserOfToken(database_, request.Header("Vantor-UserToken"));
    if (!found) throw Refusal{EnvelopeStatus::UserNotFound};
    user = *found;
  }
  const auto body = JsonReader::Parse(request.Body, "request");
  // Handlers look up keys in the body, so a valid JSON text such as [1] is turned down here.
  if (!body.Value().IsObject()) body.Fail("expected an object");
  // The time is read once, so all steps of a handler work with the same moment.
  return route.Handle({database_, Now(), user, body, "http://" + request.Header("Host")});
}

}  // namespace lorvane::server
