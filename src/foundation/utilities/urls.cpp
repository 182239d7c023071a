/*
 * Percent-encodes text byte by byte and builds mail links from it, so that an "&" in a subject or
 * body cannot end its field.
 */
#include "foundation/utilities/urls.h"

#include <fmt/core.h>

namespace lorvane::inline foundation {
namespace {

constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

}  // namespace

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char byte : text) {
    if (Unreserved.find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      // The cast keeps bytes above 127 from being written as negative numbers; "é" in UTF-8
      // becomes "%C3%A9".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

std::string MailtoUrl(std::string_view recipient, std::string_view subject, std::string_view body) {
  // The "&" belongs to the subject, so without one the query starts directly with "body=".
  const std::string subjectField = subject.empty() ? "" : "subject=" + PercentEncode(subject) + '&';
  return fmt::format("mailto:{}?{}body={}", recipient, subjectField, PercentEncode(body));
}

}  // namespace lorvane::inline foundation
