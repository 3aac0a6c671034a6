#pragma once

#include <gtest/gtest.h>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/Registry.h"

namespace testsupport {

// Every registered class: an instance made the way a save file makes one
// (field defaults, no constructor body, so no side effects) can be read
// member by member, and each plain field takes its own value back and reads
// it again. Catches
// registrations whose accessors do not match their types.
inline void walkRegisteredMembers() {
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
        // A list field reads as a fresh array each time, and NaN is unequal to
        // itself: both are compared by their text.
        const gx::Dynamic back = cls->getField(*obj, m.name);
        EXPECT_TRUE(back == v || ((v.isArray() || v.isFloat()) && back.toString() == v.toString()))
            << "wrote " << v.toString() << ", read " << back.toString();
      }
    }
  }
}

}  // namespace testsupport
