// A request and its response, free of any transport.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace lorvane::server {

struct Request {
  std::string Method;
  // The path and its query, as sent.
  std::string Target;
  // In the order sent.
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;

  std::string Path() const { return Target.substr(0, Target.find('?')); }
  // Empty when absent. Names match in any case.
  std::string Header(const std::string& name) const;
};

struct Response {
  int Status = 200;
  std::string Body;
  std::string ContentType = "application/json";
  // Only injected faults use these two.
  std::chrono::milliseconds Delay{0};
  bool Withheld = false;
};

}  // namespace lorvane::server
