#pragma once

#include <cstdint>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace game {

// A free list of objects of one registered class, handed out newest first.
// Entries 0 to _count - 1 of _pool are the free objects; entries from
// _count on are leftovers of objects handed out and do not count. The pool
// holds the free objects only: one that is handed out lives as long as its
// user keeps it.
class Pool : public gx::Object {
  GX_CLASS(Pool, gx::Object)
 public:
  void construct(const gx::Class* cls);

  // The most recently stored free object, or a new instance of the class
  // made without arguments when none is free (null without a class).
  gx::Ref<gx::Object> get();
  template <class T>
  gx::Ref<T> get() {
    return gx::cast<T>(get());
  }
  // Stores the object as the next free one after its finalize(). Null, and
  // an object that is already free here, are ignored.
  void put(const gx::Ref<gx::Object>& obj);
  // put without the test for an object that is already free.
  void putUnsafe(const gx::Ref<gx::Object>& obj);
  // Makes n new instances (no finalize) and stores them free.
  void preAllocate(std::int32_t n);
  // Forgets every stored object; returns the old list.
  std::vector<gx::Ref<gx::Object>> clear();

  std::int32_t get_length() const { return _count; }

  static void registerClass();

  std::vector<gx::Ref<gx::Object>> _pool;
  const gx::Class* _class = nullptr;
  std::int32_t _count = 0;

 private:
  gx::Ref<gx::Object> makeInstance() const;
  void store(const gx::Ref<gx::Object>& obj);
};

}  // namespace game
