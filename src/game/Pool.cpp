/*
 * Keeps a stack of reusable objects in a vector whose live part ends at _count. Taking an object
 * only lowers the count, and storing one overwrites the first slot past it or grows the vector.
 * put and putUnsafe finalize an object before it is stored, while preAllocate stores new instances
 * as they are.
 */
#include "game/Pool.h"

#include <cstddef>
#include <utility>

#include "game/Poolable.h"
#include "runtime/ClassBuilder.h"

namespace game {

void Pool::construct(const gx::Class* cls) {
  _pool.clear();
  _class = cls;
  _count = 0;
}

gx::Ref<gx::Object> Pool::get() {
  if (_count == 0) return makeInstance();
  --_count;
  return _pool[static_cast<std::size_t>(_count)];
}

void Pool::put(const gx::Ref<gx::Object>& obj) {
  if (!obj) return;
  for (std::size_t i = 0; i < _pool.size(); ++i) {
    // The lowest match decides. Live entries come first, so a leftover copy higher up cannot hide
    // a free one; a match at or past _count belongs to an object in use, which may come back.
    if (_pool[i].get() != obj.get()) continue;
    if (static_cast<std::int32_t>(i) < _count) return;
    break;
  }
  putUnsafe(obj);
}

void Pool::putUnsafe(const gx::Ref<gx::Object>& obj) {
  if (!obj) return;
  // An object that is not Poolable is stored just as it came.
  if (auto* poolable = dynamic_cast<Poolable*>(obj.get())) poolable->finalize();
  store(obj);
}

void Pool::preAllocate(std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) store(makeInstance());
}

std::vector<gx::Ref<gx::Object>> Pool::clear() {
  std::vector<gx::Ref<gx::Object>> old = std::move(_pool);
  // A moved-from vector has no promised content, so it is emptied explicitly.
  _pool = {};
  _count = 0;
  return old;
}

gx::Ref<gx::Object> Pool::makeInstance() const {
  return _class ? _class->create({}) : nullptr;
}

void Pool::store(const gx::Ref<gx::Object>& obj) {
  const auto at = static_cast<std::size_t>(_count);
  if (at < _pool.size())
    _pool[at] = obj;
  else
    _pool.push_back(obj);
  ++_count;
}

void Pool::registerClass() {
  gx::registerInterface<Poolable>("Poolable");
  gx::ClassBuilder<Pool>("Pool")
      .constructor<const gx::Class*>()
      .field("_pool", &Pool::_pool)
      .field("_class", &Pool::_class)
      .field("_count", &Pool::_count)
      .accessor("length", &Pool::get_length, nullptr)
      .method("get", static_cast<gx::Ref<gx::Object> (Pool::*)()>(&Pool::get))
      .method("put", &Pool::put)
      .method("putUnsafe", &Pool::putUnsafe)
      .method("preAllocate", &Pool::preAllocate)
      .method("clear", &Pool::clear);
}

}  // namespace game
