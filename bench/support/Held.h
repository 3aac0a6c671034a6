#pragma once

#include <memory>

namespace bench {

// A scene a benchmark keeps between its runs: built on first use, dropped
// by the benchmark's teardown so the next benchmark of the program starts
// without it (and can open a window of its own).
template <class T>
class Held {
 public:
  T& get() {
    if (!p_) p_ = std::make_unique<T>();
    return *p_;
  }
  void drop() { p_.reset(); }

 private:
  std::unique_ptr<T> p_;
};

}  // namespace bench
