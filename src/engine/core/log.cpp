/*
 * Sends each line to standard error and to the registered sinks, all under one process-wide mutex.
 * The templates in the header end in WriteFormatted, which formats the text and passes it to
 * Write. The console filters by its own level, while sinks get every line and filter for
 * themselves. File logging is just another sink.
 */
#include "engine/core/log.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/core/cancellation.h"

namespace lorvane::inline engine::log {
namespace {

constexpr auto ConsolePattern = "%H:%M:%S.%e %^%-7l%$ %v";
constexpr auto FilePattern = "%Y-%m-%d %H:%M:%S.%e %-7l %v";
constexpr std::size_t MaxFileBytes = 1 << 20;
// With files of 1 << 20 = 1048576 bytes, one current and one older file take about 2 MiB at most.
constexpr std::size_t OlderFilesKept = 1;

using Sink = Callback<void(Level, std::string_view)>;

spdlog::level::level_enum ToSpdlog(Level level) {
  switch (level) {
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
    case Level::Off: break;
  }
  return spdlog::level::off;
}

// Process-wide, like the standard error it writes to; it holds nothing of any one game.
struct Outputs {
  Outputs() {
    Console.set_pattern(ConsolePattern);
    // A spdlog logger starts at info and would drop debug lines, so it is opened up here and
    // ConsoleLevel alone decides.
    Console.set_level(spdlog::level::debug);
  }

  std::mutex Mutex;
  // The single-threaded sink is enough, because Write logs only while it holds Mutex.
  spdlog::logger Console{"console", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  Level ConsoleLevel = Level::Info;
  std::vector<const Sink*> Sinks;
};

Outputs& TheOutputs() {
  static Outputs outputs;
  return outputs;
}

}  // namespace

void Write(Level level, std::string_view message) {
  Outputs& outputs = TheOutputs();
  const std::scoped_lock lock(outputs.Mutex);
  if (level >= outputs.ConsoleLevel) outputs.Console.log(ToSpdlog(level), message);
  // Sinks run with the mutex held. It is not recursive, so a sink that logs, or that adds or
  // removes a sink, would deadlock.
  for (const Sink* sink : outputs.Sinks) (*sink)(level, message);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
  // Formats before Write takes the lock, so an argument's formatter never runs under it.
  Write(level, fmt::vformat(format, args));
}

std::string Describe(const std::exception_ptr& error) {
  if (!error) return "no error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown error";
  }
}

void Exception(const std::exception_ptr& error, std::string_view context) {
  if (!IsCancellation(error)) Error("{}{}{}", context, context.empty() ? "" : ": ", Describe(error));
}

void Guard(std::string_view context, const Action& action) {
  try {
    action();
  } catch (...) {
    Exception(std::current_exception(), context);
  }
}

Level SetConsoleLevel(Level level) {
  const std::scoped_lock lock(TheOutputs().Mutex);
  return std::exchange(TheOutputs().ConsoleLevel, level);
}

Subscription AddSink(Sink sink) {
  // The list holds a bare pointer, so the sink lives on the heap, where its address stays put
  // while the owning pointer moves into the subscription.
  auto owned = std::make_unique<Sink>(std::move(sink));
  const std::scoped_lock lock(TheOutputs().Mutex);
  TheOutputs().Sinks.push_back(owned.get());
  return Subscription([owned = std::move(owned)] {
    // Waits for a Write in progress, so once the removal is done no thread is still inside the
    // sink.
    const std::scoped_lock removing(TheOutputs().Mutex);
    std::erase(TheOutputs().Sinks, owned.get());
  });
}

Subscription AddFileSink(const std::string& path) {
  try {
    spdlog::logger file(
        "file", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, MaxFileBytes, OlderFilesKept));
    file.set_pattern(FilePattern);
    file.flush_on(spdlog::level::info);
    // The logger keeps spdlog's default level, info, which is what leaves debug lines out of the
    // file.
    return AddSink([file](Level level, std::string_view line) mutable { file.log(ToSpdlog(level), line); });
  } catch (const spdlog::spdlog_ex& error) {
    Warning("No log file: {}", error.what());
    return {};
  }
}

}  // namespace lorvane::inline engine::log
