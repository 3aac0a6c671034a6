#pragma once

#include "gx/interfaces/IGxDestroyable.h"

namespace gx::interfaces {

// An object that knows its pool and returns itself to it.
class IGxPooled : public IGxDestroyable {
 public:
  virtual void put() = 0;
};

}  // namespace gx::interfaces
