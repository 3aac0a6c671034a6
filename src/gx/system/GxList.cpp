#include "gx/system/GxList.h"

#include <utility>

#include "gx/GxObject.h"
#include "gx/system/EngineStart.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"

namespace gx::system {

GxList::~GxList() {
  Ref<GxList> rest = std::move(next);
  while (rest && rest->refCount() == 1) rest = std::move(rest->next);
}

Ref<GxList> GxList::recycle() {
  if (!_cachedListsHead) return make<GxList>();
  Ref<GxList> node = std::move(_cachedListsHead);
  _cachedListsHead = std::move(node->next);
  --_NUM_CACHED_GX_LIST;
  node->exists = true;
  return node;
}

void GxList::clearCache() {
  while (_cachedListsHead) {
    Ref<GxList> node = std::move(_cachedListsHead);
    _cachedListsHead = std::move(node->next);
    node->object = nullptr;
  }
  _NUM_CACHED_GX_LIST = 0;
}

void GxList::destroy() {
  if (!exists) return;
  // Destroying the next node before this one puts the tail on the free list
  // first, so the list ends up as this chain in its own order on top of the
  // old free list: the links are kept and only the last one is redirected.
  // Done in one walk instead of one call per node.
  GxList* last = this;
  for (;;) {
    last->object = nullptr;
    last->exists = false;
    ++_NUM_CACHED_GX_LIST;
    GxList* following = last->next.get();
    if (!following || !following->exists) break;
    last = following;
  }
  last->next = std::move(_cachedListsHead);
  _cachedListsHead = Ref<GxList>(this);
}

void GxList::registerClass() {
  // The class-wide state this class keeps, put back at start-up and game reset.
  system::EngineStart::addModuleReset(&clearCache, &clearCache);
  ClassBuilder<GxList>("gx.system.GxList")
      .field("object", &GxList::object)
      .field("next", &GxList::next)
      .field("exists", &GxList::exists);
}

}  // namespace gx::system
