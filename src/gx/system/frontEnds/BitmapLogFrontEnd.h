#pragma once

#include <cstdint>
#include <string>

#include "platform/BitmapData.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::frontEnds {

// The debugger's bitmap log, GxG::bitmapLog. There is no bitmap log window
// in this program: the operations do nothing.
class BitmapLogFrontEnd : public Object {
  GX_CLASS(BitmapLogFrontEnd, Object)
 public:
  void construct() {}

  void add(const Ref<platform::BitmapData>& data, const std::string& name = "");
  void clear();
  void clearAt(std::int32_t index = -1);
  void viewCache();

  static void registerClass();
};

}  // namespace gx::system::frontEnds
