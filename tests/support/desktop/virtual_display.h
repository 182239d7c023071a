// A display of a test's own: a virtual X server and, if asked, a compositor on it that shows every point of a
// window as two by two pixels, as a high-density screen does. Windows opened while it lives go there.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include <sys/types.h>

#include "engine/render/geometry.h"
#include "support/foundation/temporary_folder.h"

namespace lorvane {

using Pipe = std::unique_ptr<FILE, int (*)(FILE*)>;

// Runs a shell script with its standard output to be read. Closing the pipe waits for the script to end.
Pipe StartShell(const std::string& script);
std::string ReadAll(const Pipe& pipe);

class VirtualDisplay {
 public:
  enum class Density { Plain, Double };

  // The size is in pixels. Throws if a server does not start.
  explicit VirtualDisplay(Vec2i size = {1280, 1000}, Density density = Density::Plain);
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  // The X window that a pointer moves over to reach a window of the game, with coordinates in the game's own
  // pixels: the compositor's if there is one, else empty.
  const std::string& CompositorWindow() const { return compositorWindow_; }
  // The compositor's screen takes the new size in pixels, and so does the window that fills it.
  void ResizeCompositor(Vec2i size) const;

 private:
  void Stop();
  [[noreturn]] void Fail(const std::string& why);

  // Each says its process on its first line.
  Pipe xServer_;
  Pipe compositor_{nullptr, pclose};
  pid_t xServerProcess_ = 0;
  pid_t compositorProcess_ = 0;
  TemporaryFolder runtime_;
  std::string compositorWindow_;
};

}  // namespace lorvane
