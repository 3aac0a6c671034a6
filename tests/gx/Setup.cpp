#include <gtest/gtest.h>

#include "gx/EngineRegistration.h"
#include "gx/GxG.h"

namespace {

// Every engine test starts from the engine's program-start state, whatever
// the tests before it (in any order, or an earlier repeat) left in the
// class-wide statics: the game suite's fixture does the same for the game.
class FreshEngine : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { gx::GxG::initStatics(); }
};

}  // namespace

void kestraneTestSetup() {
  gx::registerEngineClasses();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngine);
}
