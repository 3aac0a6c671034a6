#include <gtest/gtest.h>

#include "gx/runtime/Runtime.h"

namespace {

// Every registered engine class: an instance made the way a save file makes
// one (field defaults, no constructor body, so no side effects on the engine)
// can be read member by member, and each plain field takes its own value back.
// Catches registrations whose accessors do not match their types.
TEST(RegistryWalkTest, EveryRegisteredMemberReadsAndWritesBack) {
  for (const gx::Class* cls : gx::Registry::instance().classes()) {
    if (cls->isInterface()) continue;
    gx::Ref<gx::Object> obj;
    try {
      obj = cls->createEmpty();
    } catch (const gx::Error&) {
      continue;  // abstract
    }
    ASSERT_TRUE(obj) << cls->name();
    EXPECT_EQ(obj->getClass(), cls) << cls->name();
    for (const gx::Member& m : cls->members()) {
      if (m.kind != gx::Member::Kind::Field) continue;
      SCOPED_TRACE(cls->name() + "." + m.name);
      if (!m.getField) {
        if (m.getProperty) (void)cls->getProperty(*obj, m.name);
        continue;
      }
      gx::Dynamic v = cls->getField(*obj, m.name);
      if (m.setField) {
        EXPECT_NO_THROW(cls->setField(*obj, m.name, v));
      }
    }
  }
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
