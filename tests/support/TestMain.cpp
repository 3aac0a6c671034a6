#include <gtest/gtest.h>

// Each suite defines what must run before its tests (class registration).
void kestraneTestSetup();

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  kestraneTestSetup();
  return RUN_ALL_TESTS();
}
