#include <gtest/gtest.h>
#include <stdlib.h>

// Each suite defines what must run before its tests (class registration).
void kestraneTestSetup();

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests open their windows without a display on purpose (SDL's dummy
  // driver); the few that check the refusal without this ask turn it off.
  setenv("KESTRANE_HEADLESS", "1", 0);
  kestraneTestSetup();
  return RUN_ALL_TESTS();
}
