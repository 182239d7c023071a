#include "desktop/window/handlers.h"

#include <stdexcept>

#include <SDL.h>

namespace lorvane::desktop {
namespace {

void Check(int result) {
  if (result != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace

DesktopHandlers WindowHandlers() {
  // The opener is given the address as one argument: no shell ever reads it.
  return {.OpenUrl = [](const std::string& url) { Check(SDL_OpenURL(url.c_str())); },
          .CopyText = [](const std::string& text) { Check(SDL_SetClipboardText(text.c_str())); }};
}

}  // namespace lorvane::desktop
