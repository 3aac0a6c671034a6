#pragma once

#include <cstdint>

#include "gx/interfaces/IGxDestroyable.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx {
class GxObject;
}

namespace gx::system {

// A node of the quad tree's singly linked object lists. Nodes come from and go
// back to a class-wide free list, so a warm tree allocates none. A list always
// has at least one node; an empty list is a single node without an object.
class GxList : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxList, Object)
 public:
  // Unlinks the rest of the chain one node at a time, so that freeing a long
  // chain (the free list at exit) does not recurse once per node.
  ~GxList() override;

  // A live node without an object or a next node: the top of the free list,
  // or a new node.
  static Ref<GxList> recycle();
  // Drops every node of the free list.
  static void clearCache();

  // Sends this node and every node after it to the free list, the tail
  // first; does nothing for a node already there.
  void destroy() override;

  static void registerClass();

  Ref<GxObject> object;
  Ref<GxList> next;
  bool exists = true;

  static inline Ref<GxList> _cachedListsHead;
  static inline std::int32_t _NUM_CACHED_GX_LIST = 0;
};

}  // namespace gx::system
