#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace gx::system::replay {

// One key's recorded state: its code and its input state.
class CodeValuePair : public Object {
  GX_CLASS(CodeValuePair, Object)
 public:
  void construct(std::int32_t code_ = 0, std::int32_t value_ = 0) {
    code = code_;
    value = value_;
  }

  static void registerClass();

  std::int32_t code = 0;
  std::int32_t value = 0;
};

}  // namespace gx::system::replay
