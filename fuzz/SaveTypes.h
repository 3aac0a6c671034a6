#pragma once

// The types the fuzz targets let save texts name: the tests' save records and
// one engine class with many fields. Everything else registered stays unknown.
#include "gx/EngineRegistration.h"
#include "gx/GxBasic.h"
#include "gx/util/SaveTestTypes.h"

namespace fuzzsave {

inline gx::util::GxSaveReader::Allowed allowed() {
  gx::util::GxSaveReader::Allowed a = savetest::allowed();
  a.classes.push_back(gx::GxBasic::staticClass());
  return a;
}

inline void registerTypes() {
  gx::registerEngineClasses();
  savetest::registerTypes();
}

}  // namespace fuzzsave
