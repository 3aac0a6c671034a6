#pragma once

#include <string>

#include "gx/util/GxSaveReader.h"
#include "gx/util/GxSaveWriter.h"
#include "gx/util/IGxSaveCustom.h"
#include "runtime/Dynamic.h"
#include "runtime/Enum.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"

// Registered types that save texts in the tests name.
namespace savetest {

class Base : public gx::Object {
  GX_CLASS(Base, gx::Object)
 public:
  std::int32_t level = 0;
  std::string label;
};

class Derived : public Base {
  GX_CLASS(Derived, Base)
 public:
  double time = 0;
  bool done = false;
  gx::Dynamic extra;
  double get_half() const { return time / 2; }
  void hop() {}
};

// Writes one number of its own instead of its fields.
class Custom : public gx::Object, public gx::util::IGxSaveCustom {
  GX_CLASS(Custom, gx::Object)
 public:
  void writeSaveData(gx::util::GxSaveWriter& w) const override { w.writeValue(value * 10); }
  void readSaveData(gx::util::GxSaveReader& r) override { value = r.readValue().toInt() / 10; }
  std::int32_t value = 0;
};

// The types above, registered once however often the tests ask.
const gx::EnumType* colorEnum();
void registerTypes();
// Every type above, as a save file of the tests may hold them.
gx::util::GxSaveReader::Allowed allowed();

inline gx::Dynamic color(int index, std::vector<gx::Dynamic> args = {}) {
  return gx::Dynamic(gx::make<gx::EnumValue>(colorEnum(), index, std::move(args)));
}

}  // namespace savetest
