// One client's socket, as the HTTP parser reads and writes it. Its request is gathered whole before the
// parser sees it, and its answer is kept whole before it is sent, so that a slow client holds no thread. It
// keeps what the parser forgets: the order of the headers.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <httplib.h>

namespace lorvane::server {

class Connection final : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Gathered { Partly, Whole, Gone };
  enum class Sent { Partly, Whole, Gone };

  // The socket does not block; the connection neither closes it nor waits on it for a request.
  Connection(socket_t socket, std::string peer, Clock::time_point deadline);

  // Takes what has arrived, without waiting. A client that waits to hear that its body is wanted hears it
  // once its headers are in.
  Gathered Receive();
  // Sends what it can of the answer, without waiting.
  Sent Send();
  // It grew past any request that is accepted: only its headers are kept, and it is refused as too large.
  bool IsOversized() const { return oversized_; }
  // The client's address.
  const std::string& Peer() const { return peer_; }
  // By when the whole request must have come, and then the whole answer have gone.
  Clock::time_point Deadline() const { return deadline_; }
  // The answer is written; it is to be sent by then.
  void Answered(Clock::time_point deadline);

  std::vector<std::pair<std::string, std::string>> Headers() const;

  // From now on nothing is sent, as if the server had hung.
  void Mute() { muted_ = true; }
  bool IsMuted() const { return muted_; }

  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  // Only what was gathered; then the end.
  ssize_t read(char* buffer, size_t size) override;
  // Kept for Send.
  ssize_t write(const char* bytes, size_t size) override;
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return socket_; }

 private:
  enum class Frame { Partly, Whole, Oversized };

  // Whether the request is whole with these bytes.
  bool Take(std::string_view bytes);
  Frame Framing();
  Frame ChunksFraming();
  bool Skip(std::string_view bytes);
  void Continue();

  socket_t socket_;
  std::string peer_;
  Clock::time_point deadline_;
  std::string received_;
  std::size_t consumed_ = 0;
  // Where the body starts, once the headers have come.
  std::size_t bodyStart_ = 0;
  std::optional<std::size_t> contentLength_;
  bool chunked_ = false;
  // How far the chunks have been followed, and their sum.
  std::size_t chunkAt_ = 0;
  std::size_t chunkedBytes_ = 0;
  bool oversized_ = false;
  // Of an oversized request, passed over unkept: what its length announces is still to come, or the end of
  // its chunks.
  std::optional<std::size_t> unskipped_;
  std::size_t skipped_ = 0;
  std::string skippedTail_;
  bool muted_ = false;
  bool waitsToContinue_ = false;
  bool continued_ = false;
  std::string answer_;
  std::size_t sent_ = 0;
};

}  // namespace lorvane::server
