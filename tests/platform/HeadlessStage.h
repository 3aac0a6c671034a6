#pragma once

#include <gtest/gtest.h>

#include "platform/Lib.h"
#include "platform/Stage.h"

namespace platformtest {

// Opens a 160 × 120 headless window for each test and closes it after.
class HeadlessStage : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::WindowOptions o;
    o.width = 160;
    o.height = 120;
    stage = platform::Lib::init(o);
  }
  void TearDown() override { platform::Lib::shutdown(); }

  platform::Stage* stage = nullptr;
};

}  // namespace platformtest
