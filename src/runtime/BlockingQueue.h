#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>

namespace gx {

// A first-in, first-out queue that two threads share: one pushes, the other
// takes, waiting for a value when there is none. Values cross threads by
// move; keep them plain (no engine objects, whose reference counts are not
// atomic).
template <class T>
class BlockingQueue {
 public:
  void push(T value) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      items_.push_back(std::move(value));
    }
    ready_.notify_one();
  }

  // The oldest value, waiting for one; nothing once `stop` is requested.
  std::optional<T> take(std::stop_token stop = {}) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!ready_.wait(lock, stop, [this] { return !items_.empty(); })) return std::nullopt;
    return popFront();
  }

  // The oldest value, or nothing at once when the queue is empty.
  std::optional<T> tryTake() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (items_.empty()) return std::nullopt;
    return popFront();
  }

  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    items_.clear();
  }

 private:
  T popFront() {
    T value = std::move(items_.front());
    items_.pop_front();
    return value;
  }

  std::mutex mutex_;
  std::condition_variable_any ready_;
  std::deque<T> items_;
};

}  // namespace gx
