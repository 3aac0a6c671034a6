#pragma once

#include <string>
#include <vector>

#include "gx/GxState.h"
#include "gx/GxSubState.h"
#include "gx/interfaces/IGxInput.h"
#include "gx/plugin/GxPlugin.h"
#include "runtime/Num.h"
#include "runtime/Object.h"

// Objects that write what happens to them into one journal, so that tests
// can check the order in which the frame loop reaches them.
namespace looptest {

inline std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}
inline void note(const std::string& s) {
  journal().push_back(s);
}

class LogState : public gx::GxState {
  GX_CLASS(LogState, gx::GxState)
 public:
  void create() override { note(name + ".create"); }
  void update() override {
    note(name + ".update");
    if (onUpdate) onUpdate(*this);
    gx::GxState::update();
  }
  void draw() override {
    note(name + ".draw");
    gx::GxState::draw();
  }
  void destroy() override {
    note(name + ".destroy");
    gx::GxState::destroy();
  }
  void onResize(std::int32_t w, std::int32_t h) override {
    note(name + ".resize " + gx::formatInt(w) + "x" + gx::formatInt(h));
  }
  void onFocus() override { note(name + ".focus"); }
  void onFocusLost() override { note(name + ".focusLost"); }
  std::string name = "state";
  std::function<void(LogState&)> onUpdate;
};

// The class the game instantiates by name as its first state.
class FirstState : public LogState {
  GX_CLASS(FirstState, LogState)
 public:
  void construct(std::int32_t maxSize = 0) {
    LogState::construct(maxSize);
    name = "first";
  }
};

class LogSubState : public gx::GxSubState {
  GX_CLASS(LogSubState, gx::GxSubState)
 public:
  void create() override { note(name + ".create"); }
  void update() override {
    note(name + ".update");
    if (onUpdate) onUpdate(*this);
  }
  void draw() override {
    note(name + ".draw");
    gx::GxSubState::draw();
  }
  void destroy() override {
    note(name + ".destroy");
    gx::GxSubState::destroy();
  }
  std::string name = "sub";
  std::function<void(LogSubState&)> onUpdate;
};

class LogPlugin : public gx::plugin::GxPlugin {
  GX_CLASS(LogPlugin, gx::plugin::GxPlugin)
 public:
  void update() override {
    note("plugin.update");
    if (onUpdate) onUpdate();
  }
  void draw() override { note("plugin.draw"); }
  void onStateSwitch() override { note("plugin.switch"); }
  std::function<void()> onUpdate;
};

// A second plugin class whose short name equals LogPlugin's.
class OtherLogPlugin : public gx::plugin::GxPlugin {
  GX_CLASS(OtherLogPlugin, gx::plugin::GxPlugin)
};

class LogInput : public gx::Object, public gx::interfaces::IGxInput {
  GX_CLASS(LogInput, gx::Object)
 public:
  void reset() override { note("input.reset"); }
  void update() override { note("input.update"); }
  void onFocus() override { note("input.focus"); }
  void onFocusLost() override { note("input.focusLost"); }
  void destroy() override { note("input.destroy"); }
};

using Log = std::vector<std::string>;

// Registers the classes above once (creation by name needs them).
void registerTypes();

// Every engine signal notes its own name when dispatched.
void noteSignals();

}  // namespace looptest
