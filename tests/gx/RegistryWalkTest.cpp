#include <gtest/gtest.h>

#include "RegistryWalk.h"

namespace {

// Every registered engine class reads and writes its members back.
TEST(RegistryWalkTest, EveryRegisteredMemberReadsAndWritesBack) {
  testsupport::walkRegisteredMembers();
}

}  // namespace
