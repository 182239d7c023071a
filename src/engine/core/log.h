// The process's log: log::Error("No level {}", number). Any thread may write.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/callback.h"
#include "engine/core/subscription.h"

namespace lorvane::inline engine::log {

enum class Level { Debug, Info, Warning, Error, Off };

void Write(Level level, std::string_view message);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

// The exception's message.
std::string Describe(const std::exception_ptr& error);
// Logs "context: message" as an error. A cancellation is no error and logs nothing.
void Exception(const std::exception_ptr& error, std::string_view context = {});
// Runs the action and logs what it throws.
void Guard(std::string_view context, const Action& action);

// Lines from this level up go to standard error; Info at first. Returns the level it replaces.
Level SetConsoleLevel(Level level);
// Hands every line to the sink, on the thread that wrote it, one at a time. A sink must not log.
Subscription AddSink(Callback<void(Level, std::string_view)> sink);
// Appends lines from Info up to a file of bounded size. A file that cannot be opened is only reported.
Subscription AddFileSink(const std::string& path);

}  // namespace lorvane::inline engine::log
