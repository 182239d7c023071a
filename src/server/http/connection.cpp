#include "server/http/connection.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <utility>

#include "engine/text/utf8.h"

namespace lorvane::server {
namespace {

// Far above any request that would be accepted, so that the client of an oversized one can finish sending it
// and read the refusal.
constexpr std::size_t MaxReceivedBytes = 4 * 1024 * 1024;
constexpr std::size_t MaxBodyBytes = 64 * 1024;
// The chunks of a body that is accepted, with ample room for their sizes and line ends.
constexpr std::size_t MaxChunkedBytes = 2 * MaxBodyBytes;
// Headers that have not ended by then go to the parser as they are, to be refused.
constexpr std::size_t MaxHeaderBytes = 64 * 1024;
constexpr std::string_view LastChunk = "0\r\n\r\n";
constexpr std::string_view Continuing = "HTTP/1.1 100 Continue\r\n\r\n";

// Where the blank line after the headers ends, if it has come. Headers that end in bare line feeds end there
// too, and the parser refuses them at once.
std::size_t HeadersEnd(std::string_view received, std::size_t from) {
  const std::size_t crlf = received.find("\r\n\r\n", from);
  const std::size_t lf = received.find("\n\n", from);
  if (crlf == std::string_view::npos && lf == std::string_view::npos) return 0;
  return crlf < lf ? crlf + 4 : lf + 2;
}

std::optional<std::size_t> Number(std::string_view text, int base) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc{} || end == text.data()) return std::nullopt;
  return value;
}

}  // namespace

Connection::Connection(socket_t socket, std::string peer, Clock::time_point deadline)
    : socket_(socket), peer_(std::move(peer)), deadline_(deadline) {}

Connection::Gathered Connection::Receive() {
  std::array<char, 16 * 1024> chunk;
  for (;;) {
    const ssize_t count = recv(socket_, chunk.data(), chunk.size(), 0);
    if (count == 0) return Gathered::Gone;
    if (count < 0) {
      if (errno == EINTR) continue;
      return errno == EAGAIN || errno == EWOULDBLOCK ? Gathered::Partly : Gathered::Gone;
    }
    if (Take({chunk.data(), static_cast<std::size_t>(count)})) return Gathered::Whole;
  }
}

bool Connection::Take(std::string_view bytes) {
  if (oversized_) return Skip(bytes);
  const std::size_t before = received_.size();
  received_.append(bytes);
  if (bodyStart_ == 0) {
    bodyStart_ = HeadersEnd(received_, before < 3 ? 0 : before - 3);
    if (bodyStart_ == 0) return received_.size() > MaxHeaderBytes;
    // The parser reads the first of each.
    bool sawLength = false;
    bool sawEncoding = false;
    // Only a client of this version may wait to hear it.
    const bool mayContinue = received_.substr(0, received_.find('\n')).ends_with("HTTP/1.1\r");
    for (const auto& [name, value] : Headers()) {
      const std::string key = utf8::ToLower(name);
      if (key == "expect" && mayContinue) waitsToContinue_ = utf8::ToLower(value) == "100-continue";
      if (key == "content-length" && !std::exchange(sawLength, true)) contentLength_ = Number(value, 10);
      if (key == "transfer-encoding" && !std::exchange(sawEncoding, true))
        chunked_ = utf8::ToLower(value) == "chunked";
    }
    chunkAt_ = bodyStart_;
  }
  switch (Framing()) {
    case Frame::Partly:
      if (waitsToContinue_ && !continued_) Continue();
      return false;
    case Frame::Whole: return true;
    case Frame::Oversized: break;
  }
  oversized_ = true;
  const std::size_t bodyReceived = received_.size() - bodyStart_;
  if (!chunked_) unskipped_ = *contentLength_ - std::min(*contentLength_, bodyReceived);
  skippedTail_ = received_.substr(received_.size() - std::min(received_.size(), LastChunk.size()));
  skipped_ = bodyReceived;
  received_.resize(bodyStart_);
  return Skip({});
}

Connection::Frame Connection::Framing() {
  if (chunked_) return ChunksFraming();
  // Without a length, what came with the headers is all the body there is.
  if (!contentLength_) return Frame::Whole;
  if (*contentLength_ > MaxBodyBytes) return Frame::Oversized;
  return received_.size() - bodyStart_ >= *contentLength_ ? Frame::Whole : Frame::Partly;
}

// Each chunk is its size in hexadecimal on a line, its bytes and a line end; one of size zero and a line
// end close them.
Connection::Frame Connection::ChunksFraming() {
  const std::string_view received = received_;
  // Nor is more kept of a size line or a chunk's end that does not come.
  const auto partly = [&] {
    return received.size() - bodyStart_ > MaxChunkedBytes ? Frame::Oversized : Frame::Partly;
  };
  for (;;) {
    const std::size_t sizeEnd = received.find('\n', chunkAt_);
    if (sizeEnd == std::string_view::npos) return partly();
    // The parser refuses what is no size.
    const std::optional<std::size_t> size = Number(received.substr(chunkAt_, sizeEnd - chunkAt_), 16);
    if (!size) return Frame::Whole;
    if (*size > MaxBodyBytes - std::min(MaxBodyBytes, chunkedBytes_)) return Frame::Oversized;
    const std::size_t dataEnd = sizeEnd + 1 + *size;
    const std::size_t chunkEnd =
        dataEnd < received.size() ? received.find('\n', dataEnd) : std::string_view::npos;
    if (chunkEnd == std::string_view::npos) return partly();
    chunkAt_ = chunkEnd + 1;
    chunkedBytes_ += *size;
    if (*size == 0) return Frame::Whole;
  }
}

// The parser says it too, but only once the body has come, and that is too late for a client that waits.
void Connection::Continue() {
  continued_ = true;
  // Nothing has been sent yet, so it fits.
  send(socket_, Continuing.data(), Continuing.size(), MSG_NOSIGNAL);
}

// Counts the bytes of an oversized request until it has all come: the length it announced, or its last chunk.
bool Connection::Skip(std::string_view bytes) {
  skipped_ += bytes.size();
  if (unskipped_) {
    *unskipped_ -= std::min(*unskipped_, bytes.size());
    if (*unskipped_ == 0) return true;
  } else {
    skippedTail_.append(bytes.substr(bytes.size() - std::min(bytes.size(), LastChunk.size())));
    skippedTail_.erase(0, skippedTail_.size() - std::min(skippedTail_.size(), LastChunk.size()));
    if (skippedTail_ == LastChunk) return true;
  }
  return skipped_ > MaxReceivedBytes;
}

std::vector<std::pair<std::string, std::string>> Connection::Headers() const {
  std::vector<std::pair<std::string, std::string>> headers;
  // Headers too long to wait for have no end yet.
  std::string_view rest =
      std::string_view(received_).substr(0, bodyStart_ == 0 ? received_.size() : bodyStart_);
  for (auto end = rest.find('\n'); end != std::string_view::npos;) {
    rest.remove_prefix(end + 1);
    end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) break;
    if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      headers.emplace_back(line.substr(0, colon), utf8::Trim(line.substr(colon + 1)));
    }
  }
  return headers;
}

ssize_t Connection::read(char* buffer, size_t size) {
  const std::size_t count = received_.copy(buffer, size, consumed_);
  consumed_ += count;
  return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* bytes, size_t size) {
  if (!muted_) answer_.append(bytes, size);
  return static_cast<ssize_t>(size);
}

void Connection::Answered(Clock::time_point deadline) {
  deadline_ = deadline;
  if (continued_ && answer_.starts_with(Continuing)) sent_ = Continuing.size();
}

Connection::Sent Connection::Send() {
  while (sent_ < answer_.size()) {
    const ssize_t count = send(socket_, answer_.data() + sent_, answer_.size() - sent_, MSG_NOSIGNAL);
    if (count < 0) {
      if (errno == EINTR) continue;
      return errno == EAGAIN || errno == EWOULDBLOCK ? Sent::Partly : Sent::Gone;
    }
    sent_ += static_cast<std::size_t>(count);
  }
  return Sent::Whole;
}

}  // namespace lorvane::server
