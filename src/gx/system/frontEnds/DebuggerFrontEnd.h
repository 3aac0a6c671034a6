#pragma once

#include <cstdint>

#include "gx/runtime/Runtime.h"

namespace gx::system::frontEnds {

// Settings of the debugger overlay, which this program never shows.
class DebuggerFrontEnd : public Object {
  GX_CLASS(DebuggerFrontEnd, Object)
 public:
  // Decimal places of the numbers in debug strings.
  std::int32_t precision = 3;
};

}  // namespace gx::system::frontEnds
