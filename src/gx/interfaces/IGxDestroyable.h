#pragma once

namespace gx::interfaces {

// Anything that can be destroyed: releases what it holds and ends its use.
class IGxDestroyable {
 public:
  virtual ~IGxDestroyable() = default;
  virtual void destroy() = 0;
};

}  // namespace gx::interfaces
