/*
 * Gives each tween test its own manager in the static GxTween::manager, and clears it and the
 * frame time afterwards so nothing leaks into the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "gx/GxGTime.h"
#include "gx/plugin/TweenManager.h"
#include "gx/tweens/GxTween.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"

namespace gx::tweens {

// A fresh tween manager per test, driven one frame at a time.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { GxTween::manager = make<plugin::TweenManager>(); }
  void TearDown() override {
    GxTween::manager = nullptr;
    GxG::elapsed = 0;
  }
  static void step(double seconds) {
    // The elapsed time must be set before update(), which is what moves the tweens on by it.
    GxG::elapsed = seconds;
    GxTween::manager->update();
  }
  static bool listed(const GxTween* t) {
    // Compares addresses only, so the pointer is never dereferenced.
    for (auto& l : GxTween::manager->_tweens)
      if (l.get() == t) return true;
    return false;
  }
  static Ref<Record> record(std::initializer_list<std::pair<std::string, Dynamic>> fields) {
    return Ref<Record>(new Record(fields));
  }
};

}  // namespace gx::tweens
