// The least that a game's window can be: SDL opens it, clears it and shows it, as the game opens its own. The
// launch benchmark starts it beside the game, to tell the game's own cost from the display's.
//
// Prints "shown <steady clock in ns> <resident kB>" once the window is on screen, then closes.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include <SDL.h>
#include <unistd.h>

namespace {

long ResidentKilobytes() {
  long pages = 0;
  long resident = 0;
  if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(file);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 540;
  const int height = argc > 2 ? std::atoi(argv[2]) : 960;
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
    return 1;
  }
  // As the game does: a driver that SDL falls back to without a display draws nowhere, and would be no match.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
      (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
    std::fprintf(stderr, "empty_window: no display\n");
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("shown %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
              ResidentKilobytes());
  std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
