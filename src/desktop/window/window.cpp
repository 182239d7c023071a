/*
 * Opens the game's window and turns SDL's events into input, screen sizes and lifecycle calls for
 * the stage. ForwardEvents empties the queue and hands each event to the method for its kind.
 * Mouse and finger both end up as one pointer, and finger_ and mouseHeld_ record which of them has
 * it. Positions are turned from SDL's top-left origin to a bottom-left one and given in pixels.
 */
#include "desktop/window/window.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/packaged.h"
#include "engine/host/app_lifecycle.h"
#include "engine/render/bitmap.h"
#include "engine/scene/stage.h"

namespace lorvane::desktop {
namespace {

constexpr Vec2i SmallestSize{216, 384};

Vec2i SizeForDisplay() {
  // Leaves room for the title bar.
  constexpr float ShareOfScreen = 0.9f;
  // These bounds serve if SDL cannot tell the real ones.
  SDL_Rect usable{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  const Vec2 fit = Vec2{usable.w, usable.h} * ShareOfScreen / Screen::ReferenceSize;
  // The smaller ratio keeps the reference proportions and fits both ways: with 0.5 across and 0.8
  // down, the window gets half the reference size.
  return glm::round(Screen::ReferenceSize * std::min(fit.x, fit.y));
}

void SetIcon(SDL_Window& window) {
  std::optional<Bitmap> icon = Bitmap::Load(PackagedFolder() / "art/logo/app_icon.png");
  if (!icon) return;
  // The surface borrows the bitmap's pixels, so the icon must live until the surface is freed. SDL
  // keeps its own copy for the window.
  SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon->Data(), icon->Size().x, icon->Size().y, 32, icon->BytesPerRow(), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(&window, surface);
  SDL_FreeSurface(surface);
}

// Keys in the first switch repeat while held, and those in the second count once for each press.
// Other keys give nothing; typed characters arrive as SDL_TEXTINPUT.
std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
  switch (event.keysym.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_END: return Key::End;
  }
  // Held down, these must not close one screen after another.
  if (event.repeat) return {};
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
  }
  return {};
}

}  // namespace

Window::Window(std::optional<Vec2i> size)
    : window_(video_.OpenWindow("Lorvane", size.value_or(SizeForDisplay()))) {
  // SDL reads this hint when it makes a renderer, so it has to be set before that.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL keeps the screen saver off unless told otherwise.
  SDL_EnableScreenSaver();
  SDL_SetWindowMinimumSize(window_.get(), SmallestSize.x, SmallestSize.y);
  SetIcon(*window_);
}

Vec2i Window::Size() const {
  Vec2i size{0};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

Vec2i Window::PixelSize() const {
  // Differs from Size on a dense display, where a window 400 units wide may have 800 pixels.
  Vec2i size{0};
  SDL_GetWindowSizeInPixels(window_.get(), &size.x, &size.y);
  return size;
}

void Window::Show() const { video_.ShowWindow(*window_); }

void Window::ForwardEvents(Stage& stage, AppLifecycle& lifecycle) {
  // Settled once before the events are read; SDL is called only when its state differs from what
  // the input wants.
  const bool wantsText = stage.GetInput().WantsTextInput();
  if (wantsText != static_cast<bool>(SDL_IsTextInputActive()))
    wantsText ? SDL_StartTextInput() : SDL_StopTextInput();

  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      lifecycle.RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
      ForwardWindowEvent(event.window, stage, lifecycle);
    } else if (event.type == SDL_APP_LOWMEMORY) {
      lifecycle.AnnounceLowMemory();
    } else {
      ForwardInput(event, stage.GetInput());
    }
  }
}

// SDL also passes a finger off as the mouse; those copies are dropped, so that a tap is heard once. While a
// finger is the pointer the mouse is not heard, and the other way round. A held mouse is reported outside the
// window too.
void Window::ForwardInput(const SDL_Event& event, Input& input) {
  const auto isMouse = [this](Uint32 which) { return which != SDL_TOUCH_MOUSEID && !finger_; };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (isMouse(event.motion.which))
        input.Post(PointerMoved{ToScreenPoint(event.motion.x, event.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (isMouse(event.button.which) && event.button.button == SDL_BUTTON_LEFT) {
        mouseHeld_ = true;
        input.Post(PointerPressed{ToScreenPoint(event.button.x, event.button.y)});
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (isMouse(event.button.which) && event.button.button == SDL_BUTTON_LEFT) {
        mouseHeld_ = false;
        input.Post(PointerReleased{});
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: ForwardFinger(event.tfinger, input); break;
    case SDL_MOUSEWHEEL: input.Post(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}}); break;
    case SDL_TEXTINPUT: input.Post(TextEntered{event.text.text}); break;
    case SDL_KEYDOWN:
      if (const std::optional<Key> key = KeyOf(event.key)) input.Post(KeyStruck{*key});
      break;
  }
}

void Window::ForwardFinger(const SDL_TouchFingerEvent& event, Input& input) {
  // The mouse passed off as a finger, if SDL is asked to: the mouse itself is heard already.
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  // Both numbers are needed, as two touch devices may use the same finger number.
  const std::pair<std::int64_t, std::int64_t> finger{event.touchId, event.fingerId};
  const Vec2 point = FingerToScreenPoint({event.x, event.y}, PixelSize());
  if (event.type == SDL_FINGERDOWN) {
    // A finger that comes down while another pointer is held is ignored until it lifts, since its
    // later events never match finger_.
    if (finger_ || mouseHeld_) return;
    finger_ = finger;
    input.Post(PointerPressed{point});
    return;
  }
  if (finger_ != finger) return;
  // The release carries no position, so the last point has to be posted before it.
  input.Post(PointerMoved{point});
  if (event.type == SDL_FINGERUP) {
    input.Post(PointerReleased{});
    finger_.reset();
  }
}

void Window::ForwardWindowEvent(const SDL_WindowEvent& event, Stage& stage, AppLifecycle& lifecycle) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // Another display may have another pixel density, so the size in pixels can change while the
    // window's own size does not.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: stage.GetScreen().Resize(PixelSize()); break;
    case SDL_WINDOWEVENT_EXPOSED: stage.Root().RequestRedraw(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The real release may go to another window. Ending the press here keeps the pointer from
      // staying held, and clearing both fields lets the next press be heard.
      stage.GetInput().Post(PointerReleased{.Interrupted = true});
      finger_.reset();
      mouseHeld_ = false;
      break;
    case SDL_WINDOWEVENT_MINIMIZED: lifecycle.SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: lifecycle.SetPaused(false); break;
  }
}

Vec2 ToScreenPoint(Vec2 windowPoint, Vec2i windowSize, Vec2i pixelSize) {
  // For a window of 400x800 units and 800x1600 pixels, (100, 200) becomes (100, 600) from the
  // bottom and then (200, 1200). The max avoids dividing by zero when the window has no size.
  return Vec2{windowPoint.x, static_cast<float>(windowSize.y) - windowPoint.y} * Vec2{pixelSize} /
         Vec2{glm::max(windowSize, 1)};
}

// SDL gives a finger's place as a share of the window, so no window size is needed: (0.25, 0.25)
// of 800x1600 pixels is (200, 1200).
Vec2 FingerToScreenPoint(Vec2 share, Vec2i pixelSize) { return Vec2{share.x, 1 - share.y} * Vec2{pixelSize}; }

Vec2 Window::ToScreenPoint(int x, int y) const {
  // Qualified because the member hides the free function of the same name.
  return desktop::ToScreenPoint(Vec2{x, y}, Size(), PixelSize());
}

}  // namespace lorvane::desktop
