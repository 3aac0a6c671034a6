#include <gtest/gtest.h>

#include "RegistryWalk.h"

namespace {

// Every registered engine class reads and writes its members back.
TEST(RegistryWalkTest, EveryRegisteredMemberReadsAndWritesBack) {
  testsupport::walkRegisteredMembers();
}

// Every registered static field reads, and a writable one takes its own value
// back; every static function reads as a callable.
TEST(RegistryWalkTest, EveryStaticMemberReadsAndWritesBack) {
  for (const gx::Class* cls : gx::Registry::instance().classes()) {
    for (const gx::StaticMember& m : cls->staticMembers()) {
      SCOPED_TRACE(cls->name() + "." + m.name);
      gx::Dynamic v = cls->getStatic(m.name);
      if (m.kind == gx::StaticMember::Kind::Method) {
        EXPECT_TRUE(v.isFunction());
        continue;
      }
      if (m.set) {
        EXPECT_NO_THROW(cls->setStatic(m.name, v));
        EXPECT_TRUE(cls->getStatic(m.name) == v);
      }
    }
  }
}

}  // namespace
