/*
 * Checks that pause and resume set the paused flag, and that repeating a pause or resuming while
 * unpaused changes nothing.
 */
#include "gx/system/frontEnds/VCRFrontEnd.h"
#include "runtime/Make.h"

#include <gtest/gtest.h>

namespace gx::system::frontEnds {

TEST(VCRFrontEnd, PauseAndResumeOnlyChangeStateOnce) {
  auto vcr = make<VCRFrontEnd>();
  vcr->resume();
  EXPECT_FALSE(vcr->paused);
  vcr->pause();
  vcr->pause();
  EXPECT_TRUE(vcr->paused);
  vcr->resume();
  EXPECT_FALSE(vcr->paused);
}

}  // namespace gx::system::frontEnds
