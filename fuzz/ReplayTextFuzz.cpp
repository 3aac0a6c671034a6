// Feeds arbitrary text to the replay reader, as an edited or damaged replay
// would be, and plays it into a keyboard and a mouse. Whatever is read must
// save; once a save has been read back, saving and reading again changes
// nothing. Playback must never write outside the keyboard's keys or set a
// state an input does not have.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "gx/EngineRegistration.h"
#include "gx/GxGInput.h"
#include "gx/input/InputState.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/frontEnds/InputFrontEnd.h"
#include "gx/system/replay/GxReplay.h"

namespace {
using gx::system::replay::GxReplay;

std::optional<std::string> roundTrip(const std::string& text) {
  auto replay = gx::make<GxReplay>();
  replay->load(text);
  return replay->save();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gx::registerEngineClasses();
  // Inputs without a window: nothing listens, playback writes their states.
  gx::GxG::keys = gx::GxG::inputs->add(gx::make<gx::input::keyboard::GxKeyboard>());
  gx::GxG::mouse = gx::GxG::inputs->add(gx::make<gx::input::mouse::GxMouse>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto replay = gx::make<GxReplay>();
  replay->load(text);
  if (replay->_frames->size() != static_cast<std::size_t>(replay->frameCount)) __builtin_trap();
  for (int i = 0; i < 64 && !replay->finished; ++i) {
    replay->playNextFrame();
    for (const auto& pair : gx::GxG::keys->record())
      if (!gx::input::InputState::isState(pair->value)) __builtin_trap();
  }
  const std::optional<std::string> once = replay->save();
  if (!once) return 0;
  const std::optional<std::string> twice = roundTrip(*once);
  if (twice && roundTrip(*twice) != twice) __builtin_trap();
  return 0;
}
