/*
 * Puts the test classes into the runtime's class registry and connects the engine's signals to the
 * journal, so that a test compares one ordered list of events. The signals are looked up at the
 * time of the call, so the game must be created before noteSignals runs, as LoopTest::start does.
 */
#include "LoopTestTypes.h"

#include "gx/GxGFrontEnds.h"
#include "gx/system/frontEnds/SignalFrontEnd.h"
#include "gx/util/GxSignal.h"
#include "runtime/ClassBuilder.h"

namespace looptest {

void registerTypes() {
  // The flag lasts for the whole process: LoopTest::start calls this before each game, and only
  // the first call registers.
  static bool done = false;
  if (done) return;
  done = true;
  gx::ClassBuilder<LogState>("looptest.LogState").extends<gx::GxState>().constructor<>();
  gx::ClassBuilder<FirstState>("looptest.FirstState").extends<LogState>().constructor<>();
  gx::ClassBuilder<LogSubState>("looptest.LogSubState").extends<gx::GxSubState>().constructor<>();
  gx::ClassBuilder<LogPlugin>("looptest.LogPlugin").extends<gx::plugin::GxPlugin>().constructor<>();
  gx::ClassBuilder<OtherLogPlugin>("looptest.other.LogPlugin")
      .extends<gx::plugin::GxPlugin>()
      .constructor<>();
  gx::ClassBuilder<LogInput>("looptest.LogInput")

      .implements<gx::interfaces::IGxInput>()
      .constructor<>();
}

void noteSignals() {
  auto& s = *gx::GxG::signals;
  auto on = [](gx::util::GxSignal0& signal, std::string name) {
    // The name is captured by value because the listener runs after this call has returned.
    signal.add(gx::delegate([name] { note(name); }));
  };
  on(*s.stateSwitched, "stateSwitched");
  on(*s.gameReset, "gameReset");
  on(*s.gameStarted, "gameStarted");
  on(*s.preUpdate, "preUpdate");
  on(*s.postUpdate, "postUpdate");
  on(*s.preDraw, "preDraw");
  on(*s.postDraw, "postDraw");
  on(*s.focusGained, "focusGained");
  on(*s.focusLost, "focusLost");
  s.gameResized->add(gx::delegate([](std::int32_t w, std::int32_t h) {
    note("gameResized " + gx::formatInt(w) + "x" + gx::formatInt(h));
  }));
}

}  // namespace looptest
