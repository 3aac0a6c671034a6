#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "gx/system/HeadlessRunner.h"

namespace inputtest {

// A headless game (320 x 180 in a 640 x 360 window, so one game pixel is two
// window pixels) past its first frame. Input goes in as window events and is
// read after the frame whose step saw it.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run = std::make_unique<gx::system::HeadlessRunner>();
    run->frame();
  }
  void TearDown() override { run.reset(); }

  std::unique_ptr<gx::system::HeadlessRunner> run;
};

}  // namespace inputtest
