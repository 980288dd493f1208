/*
 * Opens an SDL window with its GL context and translates SDL events into InputFeed calls. open()
 * starts video, creates the window and context, and publishes the window through CurrentWindow();
 * after that pumpEvents() and present() can be used until close(). The drawable size kept in
 * width_ and height_ is shared by the steps: it is refreshed on resize, passed to the feed as the
 * screen size, and used to flip and scale pointer positions.
 */
#include "platform/app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/core/Application.h"
#include "platform/input/Input.h"

namespace platform {
namespace {
Window* gCurrent = nullptr;

// Names are SDL's own in lower case, so F11 arrives as "f11"; only the Android back key gets a
// name of its own. The unsigned char parameter matters because tolower() is undefined for negative
// values, which bytes of a non-ASCII key name can be.
std::string KeyName(SDL_Keycode key) {
  if (key == SDLK_AC_BACK) return "back";
  std::string n = SDL_GetKeyName(key);
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
  return n;
}
}  // namespace

Window* CurrentWindow() { return gCurrent; }

bool Window::open(int width, int height, std::string* error, const std::function<void()>& videoStarted) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    *error = std::string("cannot start video: ") + SDL_GetError();
    return false;
  }
  // Without a display SDL falls back to a driver that shows nothing: a run
  // asked to play in a window says so and stops, unless that driver was
  // asked for by name (SDL_VIDEODRIVER), as for drawing without a screen.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // The name was copied into a std::string above, so it can still be used in the message after the
  // video subsystem is shut down.
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    *error = "no display to open a window on (SDL found only its \"" + driver +
             "\" video driver); run with --headless, or set SDL_VIDEODRIVER=" + driver + " to draw without a screen";
    return false;
  }
  if (videoStarted) videoStarted();
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as fingers, not as a mouse too
  // GL attributes apply to windows and contexts created later, so they are set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* w = SDL_CreateWindow("Pitchside", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!w) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_GLContext ctx = SDL_GL_CreateContext(w);
  if (!ctx) {
    *error = std::string("this machine has no OpenGL 3.3 context: ") + SDL_GetError();
    // The error text is taken first, because a later SDL call may replace it.
    SDL_DestroyWindow(w);
    return false;
  }
  // Asks for buffer swaps to wait for the display's vertical refresh.
  SDL_GL_SetSwapInterval(1);
  // The members are filled in only once both window and context exist, so a failed open() leaves
  // them as they were.
  window_ = w;
  context_ = ctx;
  SDL_GL_GetDrawableSize(w, &width_, &height_);
  InputFeed::SetScreenSize(width_, height_);
  gCurrent = this;
  return true;
}

// The context goes before the window it was made for. Clearing the pointers makes a second close()
// harmless.
void Window::close() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  context_ = window_ = nullptr;
  gCurrent = nullptr;
}

bool Window::pumpEvents() {
  SDL_Event e;
  bool open = true;
  // The queue is drained even after a quit event, so input that arrived behind it still reaches
  // the feed.
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width_, &height_);
          InputFeed::SetScreenSize(width_, height_);
        }
        // Minimised or hidden is the app going away; a mere focus change is not.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
          Application::SetAway(Application::Away::Window, true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
          Application::SetAway(Application::Away::Window, false);
        break;
      case SDL_KEYDOWN:
        // A held key sends repeats; dropping them gives the feed one press per hold and keeps F11
        // from toggling back and forth.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11) {
          fullscreen_ = !fullscreen_;
          SDL_SetWindowFullscreen(static_cast<SDL_Window*>(window_), fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        }
        InputFeed::KeyDown(KeyName(e.key.keysym.sym));
        break;
      case SDL_KEYUP: InputFeed::KeyUp(KeyName(e.key.keysym.sym)); break;
      // Touch positions have their origin at the bottom left.
      case SDL_MOUSEBUTTONDOWN:
        // SDL counts y from the top: in a window 720 high, a click at y 20 becomes 700.
        if (e.button.button == SDL_BUTTON_LEFT) InputFeed::TouchDown(0, e.button.x, height_ - e.button.y);
        break;
      case SDL_MOUSEMOTION:
        // Motion counts as a touch only while the left button is held; plain hovering is ignored.
        if (e.motion.state & SDL_BUTTON_LMASK) InputFeed::TouchMove(0, e.motion.x, height_ - e.motion.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) InputFeed::TouchUp(0, e.button.x, height_ - e.button.y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Keeps fingers clear of id 0, the mouse: finger 0 becomes 1 and finger 1003 becomes 4.
        // Two fingers whose SDL ids differ by a multiple of 1000 would share an id.
        int id = 1 + static_cast<int>(e.tfinger.fingerId % 1000);
        // Finger positions are fractions of the window: (0.5, 0.25) at 1280x720 becomes (640,
        // 540).
        float x = e.tfinger.x * width_, y = (1 - e.tfinger.y) * height_;
        if (e.type == SDL_FINGERDOWN) InputFeed::TouchDown(id, x, y);
        else if (e.type == SDL_FINGERMOTION) InputFeed::TouchMove(id, x, y);
        else InputFeed::TouchUp(id, x, y);
        break;
      }
      default: break;
    }
  }
  return open;
}

void Window::present() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

}  // namespace platform
