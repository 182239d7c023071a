/*
 * Reads a campaign from the wire and settles how its close button looks. Colours arrive as text
 * and go through an HTML-like parser, and sizes or colours that cannot be used fall back to fixed
 * ones, so the overlay can take the fields as they are.
 */
#include "backend/crosspromo/cross_promo_schedule.h"

#include "engine/text/utf8.h"

namespace lorvane::backend {

namespace {

constexpr float UsualCloseButtonSize = 40;
constexpr float UsualCloseButtonMargin = 30;

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"black", 0x000000},   {"silver", 0xC0C0C0}, {"gray", 0x808080}, {"grey", 0x808080},
    {"white", 0xFFFFFF},   {"maroon", 0x800000}, {"red", 0xFF0000},  {"purple", 0x800080},
    {"fuchsia", 0xFF00FF}, {"green", 0x008000},  {"lime", 0x00FF00}, {"olive", 0x808000},
    {"yellow", 0xFFFF00},  {"navy", 0x000080},   {"blue", 0x0000FF}, {"teal", 0x008080},
    {"aqua", 0x00FFFF},    {"orange", 0xFFA500}};

// Tries the names first, in any letter case, then the short hex forms, and leaves the rest to
// Color::Parse. Short forms are widened by doubling each digit: "#f80" becomes "#ff8800", and
// "#f80c" becomes "#ff8800cc".
std::optional<Color> ParseHtmlColor(const std::string& text) {
  const std::string lower = utf8::ToLower(text);
  for (const auto& [name, rgb] : NamedColors) {
    if (lower == name) return Color::Hex(rgb);
  }
  if (!text.starts_with('#') || text.size() > std::string_view("#RGBA").size()) return Color::Parse(text);
  std::string doubled = "#";
  for (const char digit : text.substr(1)) doubled.append(2, digit);
  return Color::Parse(doubled);
}

}  // namespace

void CrossPromoSchedule::Map(Wire& wire) {
  std::string circleColor;
  std::string iconColor;
  wire("id", Id)("turl", ImageUrl)("curl", ClickUrl)("iurl", ImpressionUrl)("ads", AudienceShare);
  wire("mis", MaxImpressionCount)("cbdd", CloseButtonDisplayDelay)("sts", StartDateUtc)("ets", EndDateUtc);
  wire("cbs", CloseButtonSize)("cbm", CloseButtonMargin)("ccc", circleColor)("cic", iconColor);

  // Zero counts as absent, so a campaign cannot ask for a close button without a margin: it gets
  // 30 instead.
  if (CloseButtonSize <= 0) CloseButtonSize = UsualCloseButtonSize;
  if (CloseButtonMargin <= 0) CloseButtonMargin = UsualCloseButtonMargin;
  CloseCircleColor = ParseHtmlColor(circleColor).value_or(Color::White());
  CloseIconColor = ParseHtmlColor(iconColor).value_or(Color::Black());
}

}  // namespace lorvane::backend
