#include <gtest/gtest.h>

#include "RegistryWalk.h"

namespace {

// Every registered class, the game's included, reads and writes its members
// back.
TEST(GameRegistryWalkTest, EveryRegisteredMemberReadsAndWritesBack) {
  testsupport::walkRegisteredMembers();
}

}  // namespace
