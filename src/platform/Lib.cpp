/*
 * Owns the program's single window with its stage, and runs the frame loop, clock, shutdown and
 * small system services around them. create is the whole path: init opens the window, onReady
 * builds the content, the custom loop or run steps the stage until a quit is requested, and
 * shutdown takes it all down. The state lives in statics of this file, which are read and written
 * without locks. Arguments must be set before init if "--headless" is to count, and a second init
 * throws until shutdown has released the renderer.
 */
#include "platform/Lib.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/AssetLibrary.h"
#include "platform/AudioDevice.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Font.h"
#include "platform/InputQueue.h"
#include "platform/Joystick.h"
#include "platform/Renderer.h"
#include "platform/Shape.h"
#include "platform/Sound.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/TextFormat.h"
#include "platform/Tilesheet.h"
#include "platform/Timer.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Num.h"

namespace platform {

namespace {

struct Window {
  std::unique_ptr<Renderer> renderer;
  gx::Ref<Stage> stage;
  gx::Ref<Sprite> current;
};

// Built at the first call, so it does not depend on the order in which static objects of other
// files are set up.
Window& window() {
  static Window w;
  return w;
}

Lib::Package packageInfo;
std::vector<std::string> arguments;
std::function<void()> mainLoop;
bool manualClock = false;
std::int32_t manualTime = 0;
std::function<bool(const std::string&)> urlOpener;

bool headlessDisplay() {
  // Before SDL's video system is up there is no current driver to ask, so the environment variable
  // that would choose it is used instead.
  const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
  if (!driver) driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
    return true;
#if defined(__linux__)
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return true;
#endif
  return false;
}

}  // namespace

std::int32_t Lib::getTimer() {
  if (manualClock) return manualTime;
  using namespace std::chrono;
  // The first call on the real clock sets the zero point and returns about 0. Later switches
  // between the clocks do not move it, so returning from manual time can make the value jump.
  static const auto start = steady_clock::now();
  return static_cast<std::int32_t>(
      duration_cast<milliseconds>(steady_clock::now() - start).count());
}

void Lib::useManualClock(std::int32_t start) {
  manualClock = true;
  manualTime = start;
}

// Has no visible effect while the real clock is in use, and useManualClock overwrites the sum.
void Lib::advanceClock(std::int32_t milliseconds) {
  manualTime += milliseconds;
}

void Lib::useRealClock() {
  manualClock = false;
}

Stage* Lib::init(const WindowOptions& options) {
  Window& w = window();
  if (w.renderer) throw gx::Error("Lib::init: a window is open already");
  Renderer::Options o;
  o.title = options.title;
  o.width = options.width;
  o.height = options.height;
  o.resizable = options.resizable;
  o.fullscreen = options.fullscreen;
  o.borderless = options.borderless;
  o.allowHeadless = options.headless || headlessRequested();
  // The renderer comes first because the stage is given a plain pointer to it. If its constructor
  // throws, the window state stays empty and init can be tried again.
  w.renderer = std::make_unique<Renderer>(o);
  w.stage = gx::make<Stage>(w.renderer.get());
  w.current = gx::make<Sprite>();
  w.stage->addChild(w.current);
  Joystick::start();
  return w.stage.get();
}

void Lib::setPackage(const std::string& company, const std::string& file,
                     const std::string& packageId, const std::string& version) {
  packageInfo = {company, file, packageId, version};
}

const Lib::Package& Lib::package() {
  return packageInfo;
}

void Lib::create(const std::function<void()>& onReady, std::int32_t width, std::int32_t height,
                 double frameRate, std::uint32_t background, std::int32_t flags,
                 const std::string& title) {
  WindowOptions o;
  o.title = title;
  o.width = width;
  o.height = height;
  o.resizable = (flags & RESIZABLE) != 0;
  o.fullscreen = (flags & FULLSCREEN) != 0;
  o.borderless = (flags & BORDERLESS) != 0;
  Stage* s = init(o);
  // The window closes however the program leaves the loop.
  struct Close {
    // Declared after init, so it also runs when onReady or the loop throws, but not when init
    // itself does.
    ~Close() { shutdown(); }
  } close;
  if (frameRate > 0) s->frameRate = frameRate;
  // Only the colour bits are kept: 0xFF112233 becomes 0x112233.
  s->color = background & 0xFFFFFF;
  if (onReady) onReady();
  // Read after onReady, which may therefore still install a loop.
  if (mainLoop)
    mainLoop();
  else
    run();
}

void Lib::setMainLoop(std::function<void()> loop) {
  mainLoop = std::move(loop);
}

void Lib::setArgs(std::vector<std::string> args) {
  arguments = std::move(args);
}

const std::vector<std::string>& Lib::args() {
  return arguments;
}

bool Lib::headlessRequested() {
  if (std::find(arguments.begin(), arguments.end(), "--headless") != arguments.end()) return true;
  const char* env = std::getenv("KESTRANE_HEADLESS");
  // Unset, empty and exactly "0" mean no; other values, even "false", mean yes.
  return env && *env && std::strcmp(env, "0") != 0;
}

std::string Lib::executableDirectory() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  // SDL allocates this string and the caller must free it, hence the copy first.
  std::string dir(base);
  SDL_free(base);
  return dir;
}

void Lib::endThread() {
  // Frees SDL's thread-local data of the calling thread, which SDL does by itself only for threads
  // it created.
  SDL_TLSCleanup();
}

void Lib::shutdown() {
  Timer::stopAll();
  Window& w = window();
  // The stage is closed and released while the renderer it points to still exists.
  if (w.stage) w.stage->close();
  w.stage = nullptr;
  w.current = nullptr;
  // Before the window: SDL is let go once nothing of it is in use.
  InputQueue::releaseControllers();
  Joystick::stop();
  w.renderer.reset();
  AudioDevice::close();
}

Stage* Lib::stage() {
  return window().stage.get();
}

Sprite* Lib::current() {
  return window().current.get();
}

void Lib::step() {
  if (Stage* s = stage()) s->step();
}

void Lib::exit() {
  // Only asks: run finishes the current step and sees the request before the next one.
  if (Stage* s = stage()) s->requestQuit();
}

void Lib::run() {
  using clock = std::chrono::steady_clock;
  auto next = clock::now();
  while (Stage* s = stage()) {
    if (s->quitRequested()) break;
    s->step();
    // Read after the step, so a new frame rate counts at once. A rate of 0 or less means 60, 0.5
    // becomes 1 and 5000 becomes 1000.
    double rate = std::clamp(s->frameRate > 0 ? s->frameRate : 60.0, 1.0, 1000.0);
    auto interval =
        std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / rate));
    // Deadlines are added up rather than counted from now, so small delays do not build up. At 50
    // frames a second the interval is 20 ms: a 25 ms frame is followed at once by the next, which
    // can make up the 5 ms, while a 45 ms frame is over 40 and resets the deadline.
    next += interval;
    auto now = clock::now();
    // After a stall, carry on from now instead of racing to catch up.
    if (next + interval < now)
      next = now;
    else
      std::this_thread::sleep_until(next);
  }
}

bool Lib::getURL(const std::string& url, const std::string& target) {
  std::string lower;
  for (char c : url.substr(0, 8))
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    // Without the cast, bytes from 0x80 up could be negative and would be refused as control
    // characters.
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
  if (!web || !clean) {
    std::fprintf(stderr, "Refused to open \"%s\": only http and https addresses are opened\n",
                 url.c_str());
    return false;
  }
  // A custom opener gets only addresses that passed the checks above, and replaces SDL's.
  if (urlOpener) return urlOpener(url);
  return SDL_OpenURL(url.c_str()) == 0;
}

void Lib::setUrlOpener(std::function<bool(const std::string&)> opener) {
  urlOpener = std::move(opener);
}

void Lib::trace(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

std::string Lib::printable(std::string_view text) {
  return gx::printable(text);
}

void Lib::showFatalError(const std::string& title, const std::string& message) {
  // Written before the display check, so the message is not lost when no box can be shown.
  std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
  std::fflush(stderr);
  if (headlessDisplay()) return;
  SDL_Window* parent = window().renderer ? window().renderer->window() : nullptr;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), parent);
}

void Lib::registerClasses() {
  static bool done = false;
  if (done) return;
  // Set before the registrations, so a repeated call returns early. Each base class below is
  // registered ahead of the classes that extend it.
  done = true;
  gx::ClassBuilder<EventDispatcher>("platform.EventDispatcher");
  gx::ClassBuilder<DisplayObject>("platform.DisplayObject").extends<EventDispatcher>();
  gx::ClassBuilder<DisplayObjectContainer>("platform.DisplayObjectContainer")
      .extends<DisplayObject>();
  gx::ClassBuilder<Sprite>("platform.Sprite").extends<DisplayObjectContainer>();
  gx::ClassBuilder<Shape>("platform.Shape").extends<DisplayObject>();
  gx::ClassBuilder<Bitmap>("platform.Bitmap").extends<DisplayObject>();
  gx::ClassBuilder<Stage>("platform.Stage").extends<DisplayObjectContainer>();
  gx::ClassBuilder<Graphics>("platform.Graphics");
  gx::ClassBuilder<BitmapData>("platform.BitmapData");
  gx::ClassBuilder<Tilesheet>("platform.Tilesheet");
  gx::ClassBuilder<AssetLibrary>("platform.AssetLibrary").extends<EventDispatcher>();
  gx::ClassBuilder<Timer>("platform.Timer");
  gx::ClassBuilder<TextFormat>("platform.TextFormat");
  gx::ClassBuilder<TextField>("platform.TextField").extends<DisplayObject>();
  gx::ClassBuilder<Font>("platform.Font");
  gx::ClassBuilder<Sound>("platform.Sound").extends<EventDispatcher>();
  gx::ClassBuilder<SoundChannel>("platform.SoundChannel").extends<EventDispatcher>();
  gx::ClassBuilder<SoundTransform>("platform.SoundTransform");
}

}  // namespace platform
