/*
 * Runs display servers as child processes behind shell pipes and points the environment at them,
 * so that windows opened later go there. The constructor reads each server's process from its
 * pipe; with Plain density it stops after the X server, else it starts a compositor inside that
 * server and looks up its window. Shutdown has to signal the servers before the pipes close,
 * because closing a pipe waits for its process to end.
 */
#include "support/desktop/virtual_display.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

namespace lorvane {
namespace {}  // namespace

Pipe StartShell(const std::string& script) { return {popen(script.c_str(), "r"), pclose}; }

std::string ReadAll(const Pipe& pipe) {
  std::string text;
  // The letter stays an int until after the comparison, so that a byte of 255 is not taken for the
  // end.
  for (int letter; (letter = std::fgetc(pipe.get())) != EOF;) text += static_cast<char>(letter);
  return text;
}

// The shell prints its own process number and then turns into the server through exec, which keeps
// the number, so the signal in Stop reaches the server itself. With --pdeathsig the server also
// ends if the test dies without running the destructor.
VirtualDisplay::VirtualDisplay(Vec2i size, Density density)
    : xServer_(StartShell(fmt::format(
          "echo $$; exec setpriv --pdeathsig TERM Xvfb -displayfd 1 -screen 0 {}x{}x24 -noreset 2>/dev/null",
          size.x, size.y))) {
  // The server names its display once it is ready.
  int display = 0;
  if (std::fscanf(xServer_.get(), "%d %d", &xServerProcess_, &display) != 2) Fail("Xvfb did not start");
  setenv("DISPLAY", fmt::format(":{}", display).c_str(), true);
  // Values inherited from the desktop could otherwise send the windows there instead of to the X
  // server.
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  if (density == Density::Plain) return;

  // The compositor's output fills the X screen, and it lays a window over the whole of it from the top left.
  // Its size is given in points.
  const std::filesystem::path runtime = runtime_.Path();
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  // At a scale of 2, a size of 1280 by 1000 pixels is asked for as 640 by 500 points.
  compositor_ = StartShell(fmt::format(
      "echo $$; XDG_RUNTIME_DIR='{}' exec setpriv --pdeathsig TERM weston --backend=x11-backend.so "
      "--use-pixman --scale=2 "
      "--width={} --height={} --shell=kiosk-shell.so --no-config --socket=display >/dev/null 2>&1",
      runtime.string(), size.x / 2, size.y / 2));
  if (std::fscanf(compositor_.get(), "%d", &compositorProcess_) != 1) Fail("The compositor did not start");
  // The compositor's output is thrown away, so its socket is the sign that it is ready. The wait
  // gives up after about ten seconds.
  for (int tries = 0; !std::filesystem::exists(runtime / "display"); ++tries) {
    if (tries > 200) Fail("The compositor did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  setenv("WAYLAND_DISPLAY", (runtime / "display").c_str(), true);
  setenv("SDL_VIDEODRIVER", "wayland", true);
  std::string window = ReadAll(StartShell("timeout 20 xdotool search --sync --onlyvisible --class weston"));
  compositorWindow_ = window.substr(0, window.find('\n'));
  if (compositorWindow_.empty()) Fail("The compositor shows no window");
}

void VirtualDisplay::ResizeCompositor(Vec2i size) const {
  const std::string command = fmt::format("xdotool windowsize {} {} {}", compositorWindow_, size.x, size.y);
  if (compositorWindow_.empty() || std::system(command.c_str()) != 0)
    throw std::runtime_error("The compositor cannot be resized");
}

VirtualDisplay::~VirtualDisplay() {
  Stop();
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
}

void VirtualDisplay::Stop() {
  // A process number of 0 means that the server was never started, and kill with 0 would signal
  // the test's whole process group.
  if (compositorProcess_ > 0) kill(compositorProcess_, SIGTERM);
  if (xServerProcess_ > 0) kill(xServerProcess_, SIGTERM);
}

// The destructor does not run when the constructor throws, but the pipes are still closed, and
// that would wait for servers that nobody had told to end.
void VirtualDisplay::Fail(const std::string& why) {
  Stop();
  throw std::runtime_error(why);
}

}  // namespace lorvane
