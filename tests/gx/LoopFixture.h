#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LoopTestTypes.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGInput.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/frontEnds/InputFrontEnd.h"
#include "gx/system/frontEnds/PluginFrontEnd.h"

namespace looptest {

// A headless game whose first state is a FirstState, with a LogPlugin and a
// LogInput listed after the engine's own and every signal noted. The
// journal starts empty after the game's start-up.
class LoopTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override { run.reset(); }

  void start(gx::system::HeadlessRunner::Options o = {}) {
    registerTypes();
    run.reset();
    if (!o.initialState) o.initialState = FirstState::staticClass();
    run = std::make_unique<gx::system::HeadlessRunner>(o);
    plugin = gx::make<LogPlugin>();
    gx::GxG::plugins->add(plugin);
    input = gx::make<LogInput>();
    gx::GxG::inputs->add(input);
    noteSignals();
    journal().clear();
  }
  // What was noted since the last call.
  static std::vector<std::string> take() {
    std::vector<std::string> j;
    j.swap(journal());
    return j;
  }
  gx::Ref<FirstState> first() const { return run->state<FirstState>(); }
  gx::GxGame& game() const { return run->game(); }

  std::unique_ptr<gx::system::HeadlessRunner> run;
  gx::Ref<LogPlugin> plugin;
  gx::Ref<LogInput> input;
};

}  // namespace looptest
