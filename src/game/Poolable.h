#pragma once

namespace game {

// An object that a Pool hands out again: finalize() makes it ready for its
// next use and runs each time it goes back into its pool. Registered as
// "Poolable" with Pool.
class Poolable {
 public:
  virtual ~Poolable() = default;
  virtual void finalize() = 0;
};

}  // namespace game
