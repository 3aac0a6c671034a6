/*
 * Registers the classes and the enum that the save tests refer to by name, and lists them as the
 * types a reader may create.
 */
#include "gx/util/SaveTestTypes.h"

#include "runtime/ClassBuilder.h"

namespace savetest {

const gx::EnumType* colorEnum() {
  static const gx::EnumType* e = gx::registerEnum("test.save.Color", {"Red", "Green", "Blue"});
  return e;
}

void registerTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  gx::ClassBuilder<Base>("test.save.Base")
      .field("level", &Base::level)
      .field("label", &Base::label);
  // Base is registered first because Derived extends it. The accessor has no setter, so half can
  // be read but not written.
  gx::ClassBuilder<Derived>("test.save.Derived")
      .extends<Base>()
      .field("time", &Derived::time)
      .field("done", &Derived::done)
      .field("extra", &Derived::extra)
      .accessor("half", &Derived::get_half, nullptr)
      .method("hop", &Derived::hop);
  gx::ClassBuilder<Custom>("test.save.Custom").field("value", &Custom::value);
  colorEnum();
}

gx::util::GxSaveReader::Allowed allowed() {
  // Registration comes first, so that the classes are described before they are listed.
  registerTypes();
  return {{Base::staticClass(), Derived::staticClass(), Custom::staticClass()}, {colorEnum()}};
}

}  // namespace savetest
