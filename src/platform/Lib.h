#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Sprite;
class Stage;

struct WindowOptions {
  std::string title = "Kestrane";
  int width = 640;
  int height = 360;
  bool resizable = true;
  bool fullscreen = false;
  bool borderless = false;
  // The caller runs without a display on purpose (the headless runner);
  // see Lib::headlessRequested for the user's way to ask.
  bool headless = false;
};

// Process-wide services of the display platform: the window and its frame
// loop, the clock, text output, web links and the fatal-error message.
class Lib {
 public:
  // Window flags of create().
  static constexpr std::int32_t FULLSCREEN = 1;
  static constexpr std::int32_t BORDERLESS = 2;
  static constexpr std::int32_t RESIZABLE = 4;
  static constexpr std::int32_t HARDWARE = 8;
  static constexpr std::int32_t VSYNC = 16;
  static constexpr std::int32_t HW_AA = 32;
  static constexpr std::int32_t HW_AA_HIRES = 64;
  static constexpr std::int32_t ALLOW_SHADERS = 128;
  static constexpr std::int32_t REQUIRE_SHADERS = 256;
  static constexpr std::int32_t DEPTH_BUFFER = 512;
  static constexpr std::int32_t STENCIL_BUFFER = 1024;

  struct Package {
    std::string company;
    std::string file;
    std::string packageId;
    std::string version;
  };

  // Names the program: the maker's and the product's names choose the
  // user's data folder that holds the save slots.
  static void setPackage(const std::string& company, const std::string& file,
                         const std::string& packageId, const std::string& version);
  static const Package& package();

  // Opens the window (a frame rate of 0 keeps the default 60, background is
  // 0xRRGGBB, flags as above: only FULLSCREEN, BORDERLESS and RESIZABLE
  // change anything here), calls onReady once it exists, runs the frame loop
  // until the window closes, then closes the window.
  static void create(const std::function<void()>& onReady, std::int32_t width, std::int32_t height,
                     double frameRate, std::uint32_t background, std::int32_t flags,
                     const std::string& title);
  // Replaces the frame loop that create() runs (tests and benchmarks step
  // frames by hand); an empty function restores run().
  static void setMainLoop(std::function<void()> loop);

  // The program's command-line arguments, without the program's name.
  static void setArgs(std::vector<std::string> args);
  static const std::vector<std::string>& args();
  // Whether the user asked to run without a display: "--headless" among the
  // arguments, or KESTRANE_HEADLESS set to anything but "" and "0". Without
  // that, opening a window where there is no display fails.
  static bool headlessRequested();
  // The folder that holds the running executable; empty when unknown.
  static std::string executableDirectory();
  // Milliseconds since the program started, as an integer; the scripted
  // time instead while a manual clock is in use.
  static std::int32_t getTimer();
  // Headless runs step time by hand: getTimer() returns start, then moves
  // only with advanceClock.
  static void useManualClock(std::int32_t start = 0);
  static void advanceClock(std::int32_t milliseconds);
  static void useRealClock();

  // Opens the window with its stage and the root sprite `current` on it.
  // Under SDL's dummy video driver the window is headless and drawn by the
  // software renderer, so capture() reads what was drawn. Throws gx::Error
  // when a window is open already or SDL cannot make one, and when there is
  // no display unless options.headless or headlessRequested().
  static Stage* init(const WindowOptions& options = {});
  // Closes the window and the sound output (playing sounds stop without
  // completing); display objects still held stay valid but are off the
  // stage.
  static void shutdown();
  static Stage* stage();
  static Sprite* current();

  // Runs frames at the stage's frameRate until the window is closed or
  // exit() is called.
  static void run();
  // One frame without pacing (headless runs and tests).
  static void step();
  static void exit();
  // Frees what the platform keeps for the calling thread (SDL's text of the
  // thread's last error): a thread of the program's own calls it last, as
  // nothing frees it when a thread SDL did not start ends.
  static void endThread();

  // Opens an http or https address in the browser; anything else is refused
  // (false), so data never chooses what program runs. The target window name
  // is accepted for callers' sake and not used.
  static bool getURL(const std::string& url, const std::string& target = "");
  // Replaces how addresses are opened (tests); an empty function restores SDL's.
  static void setUrlOpener(std::function<bool(const std::string&)> opener);

  // A line on standard output.
  static void trace(const std::string& text);
  // The text with every byte outside printable ASCII written as \xNN, for
  // lines that quote what a file or a user gave.
  static std::string printable(std::string_view text);
  // Shows a fatal error: always on standard error, and in a message box when
  // there is a display to show it on.
  static void showFatalError(const std::string& title, const std::string& message);

  // Registers the display classes by name, so engine classes can extend them.
  static void registerClasses();
};

}  // namespace platform
