/*
 * Maps a fault's name to a canned response by comparing strings in turn, and lets an unknown name
 * pass the response through unchanged.
 */
#include "server/fault.h"

namespace lorvane::server {
namespace {

constexpr std::string_view EnvelopePrefix = "envelope-";
constexpr std::chrono::seconds SlowDelay{3};

}  // namespace

std::vector<std::string> FaultModes() {
  return {"503",        "500",         "envelope-2", "envelope-3", "envelope-4", "envelope-5",
          "envelope-6", "envelope-99", "empty",      "nonsense",   "silent",     "slow"};
}

// An empty mode means no fault.
bool IsCarriedOutUnder(std::string_view mode) { return mode.empty() || mode == "slow"; }

Response ApplyFault(std::string_view mode, Response response) {
  if (mode == "503") return {.Status = 503};
  if (mode == "500") return {.Status = 500};
  if (mode == "empty") return {};
  // Neither JSON nor UTF-8, in which the byte 0xff never occurs.
  if (mode == "nonsense") return {.Body = "<html>\xff{[\"s\":"};
  if (mode == "silent") return {.Withheld = true};
  // The suffix goes in as it stands: "envelope-2" gives the body {"s":2}, with the default status
  // of 200.
  if (mode.starts_with(EnvelopePrefix))
    return {.Body = R"({"s":)" + std::string(mode.substr(EnvelopePrefix.size())) + "}"};
  if (mode == "slow") response.Delay = SlowDelay;
  return response;
}

}  // namespace lorvane::server
