#include "engine/render/video_system.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include <SDL.h>

#ifdef LORVANE_SANITIZE
#include <sanitizer/lsan_interface.h>

// Graphics drivers leave a little memory behind when they are unloaded, which also takes their names away.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>"; }
#endif

namespace lorvane::inline engine {
namespace {

// While it lasts, what is allocated is not looked for among leaks. SDL's Wayland backend and its decoration
// library keep a little of what they allocate on starting and on opening or showing a window to the end of
// the process.
class DisplayLibrariesAtWork {
 public:
  DisplayLibrariesAtWork() {
#ifdef LORVANE_SANITIZE
    __lsan_disable();
#endif
  }
  DisplayLibrariesAtWork(const DisplayLibrariesAtWork&) = delete;
  DisplayLibrariesAtWork& operator=(const DisplayLibrariesAtWork&) = delete;
  ~DisplayLibrariesAtWork() {
#ifdef LORVANE_SANITIZE
    __lsan_enable();
#endif
  }
};

bool IsSet(const char* variable) {
  const char* const value = std::getenv(variable);
  return value && *value;
}

}  // namespace

VideoSystem::VideoSystem(Output output) {
  if (output == Output::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With no window to close, an interrupt should simply end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("XDG_RUNTIME_DIR")) {
    // Asking would only add the display libraries' own complaints to ours.
    throw DisplayError("No display: neither X11 nor Wayland can be reached");
  }
  if (const DisplayLibrariesAtWork atWork; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw DisplayError(std::string("No display: ") + SDL_GetError());

  // Without a display SDL falls back to drawing where nobody can see it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const bool chosenByUser = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (!chosenByUser && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw DisplayError("No display: neither X11 nor Wayland can be reached");
  }
}

VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

WindowHandle VideoSystem::OpenWindow(const char* title, Vec2i size) const {
  constexpr Uint32 Flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  for (const Uint32 flags : {Flags | SDL_WINDOW_OPENGL, Flags}) {
    const DisplayLibrariesAtWork atWork;
    SDL_Window* window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (window) return {window, SDL_DestroyWindow};
  }
  throw DisplayError(std::string("No window can be opened: ") + SDL_GetError());
}

void VideoSystem::ShowWindow(SDL_Window& window) const {
  const DisplayLibrariesAtWork atWork;
  SDL_ShowWindow(&window);
}

}  // namespace lorvane::inline engine
