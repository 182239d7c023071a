/*
 * Tells players which messages wait for them, records the ones they have received, and offers the
 * stored cross-promotion campaign. A message counts as waiting until messages_received holds a row
 * for that user, so marking it is what takes it out of both InitSession and GetMessages.
 */
#include "server/messages/message_routes.h"

#include "server/storage/documents.h"

namespace lorvane::server {
namespace {

enum class MarkStatus { Ok = 1, Ko = 2 };
enum class SchedulesStatus { Ok = 1, NoActiveCrossPromo = 2 };

Json WaitingMessages(const Call& call) {
  const auto rows = call.Db.Query(
      "SELECT id, type, data, text FROM messages WHERE recipient IN ('', ?1) "
      "AND id NOT IN (SELECT message FROM messages_received WHERE user = ?1) ORDER BY id",
      {call.User});
  return Json::ArrayOf(rows, [](const Row& row) {
    return Json::Object{
        {"id", row[0].Int()}, {"t", row[1].Text()}, {"d", row[2].Text()}, {"dt", row[3].Text()}};
  });
}

Json InitSession(const Call& call) { return Json::Object{{"ham", WaitingMessages(call).Size() > 0}}; }

Json GetMessages(const Call& call) { return Json::Object{{"m", WaitingMessages(call)}}; }

// Ko when one of the messages is not the caller's, or was already received.
Json MarkAsReceived(const Call& call) {
  // A failed id does not stop the loop, and the handler returns normally, so the other ids stay
  // marked even when the answer is Ko.
  bool allMarked = true;
  for (const std::int64_t id : call.Body["ids"].List<std::int64_t>()) {
    // The SELECT finds no row for somebody else's message, and OR IGNORE skips one already
    // received. Both change 0 rows, so a list of 7, 7 marks the message once and answers Ko.
    const int marked = call.Db.Execute(
        "INSERT OR IGNORE INTO messages_received SELECT ?1, id FROM messages WHERE id = ?2 AND recipient IN "
        "('', ?1)",
        {call.User, id});
    if (marked == 0) allMarked = false;
  }
  return StatusAnswer(allMarked ? MarkStatus::Ok : MarkStatus::Ko);
}

Json GetActiveOrComingSchedules(const Call& call) {
  Json::Array schedules;
  if (const auto stored = ReadDocument(call.Db, "campaign")) {
    Json campaign = Json::Parse(*stored);
    // The addresses are added on each request and not stored, because they depend on the host the
    // client used.
    campaign.Set("turl", call.Origin + std::string(CampaignPicturePath));
    campaign.Set("iurl", call.Origin + std::string(CampaignImpressionPath));
    // Only the end is tested, so a campaign that has yet to start is listed as well. One without
    // an end reads as 0 and is left out.
    if (call.Now < campaign["ets"].Or<std::int64_t>(0)) schedules.push_back(std::move(campaign));
  }
  return StatusAnswer(schedules.empty() ? SchedulesStatus::NoActiveCrossPromo : SchedulesStatus::Ok)
      .Set("sc", schedules);
}

}  // namespace

Routes MessageRoutes() {
  static constexpr Route Table[] = {
      {"/User/InitSession", Access::LoggedIn, InitSession},
      {"/AdminMessage/GetMessages", Access::LoggedIn, GetMessages},
      {"/AdminMessage/MarkAsReceived", Access::LoggedIn, MarkAsReceived},
      {"/CrossPromo/GetActiveOrComingSchedules", Access::Anyone, GetActiveOrComingSchedules},
  };
  return Table;
}

}  // namespace lorvane::server
