/*
 * Pooled bitmaps sit in a doubly linked list, the newest at _head and the oldest at _tail. put
 * adds at the head and makes room at the tail; get walks from the head and hands out the first
 * fit. Both get and dropOldest remove through unlink, which keeps the neighbour links, both ends
 * and length in step.
 */
#include "gx/util/GxBitmapDataPool.h"
#include "runtime/ClassBuilder.h"

#include <algorithm>

namespace gx::util {

using platform::BitmapData;

void GxBitmapDataPoolNode::construct(Ref<BitmapData> bmd, GxBitmapDataPoolNode* prev,
                                     Ref<GxBitmapDataPoolNode> next) {
  this->bmd = std::move(bmd);
  this->prev = prev;
  this->next = std::move(next);
}

void GxBitmapDataPoolNode::registerClass() {
  ClassBuilder<GxBitmapDataPoolNode>("gx.util._GxBitmapDataPool.GxBitmapDataPoolNode")
      .field("bmd", &GxBitmapDataPoolNode::bmd)
      .field("next", &GxBitmapDataPoolNode::next);
}

Ref<BitmapData> GxBitmapDataPool::unlink(GxBitmapDataPoolNode* node) {
  // The list may hold the only reference to the node, so this one keeps it alive while the links
  // to it are rewritten.
  Ref<GxBitmapDataPoolNode> keep(node);
  Ref<BitmapData> bmd = node->bmd;
  if (node->next) node->next->prev = node->prev;
  if (node == _tail) _tail = node->prev;
  if (node->prev)
    node->prev->next = node->next;
  else
    _head = node->next;
  node->prev = nullptr;
  node->next = nullptr;
  node->bmd = nullptr;
  --length;
  return bmd;
}

void GxBitmapDataPool::dropOldest() {
  if (!_tail) return;
  if (Ref<BitmapData> oldest = unlink(_tail)) oldest->dispose();
}

Ref<BitmapData> GxBitmapDataPool::get(std::int32_t width, std::int32_t height, bool transparent,
                                      std::optional<std::uint32_t> fillColor, bool exactSize) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  for (GxBitmapDataPoolNode* node = _head.get(); node; node = node->next.get()) {
    const BitmapData& b = *node->bmd;
    if (b.transparent() != transparent || b.width() < width || b.height() < height) continue;
    if (exactSize && (b.width() != width || b.height() != height)) continue;
    Ref<BitmapData> taken = unlink(node);
    // Without a fillColor the caller sees whatever pixels the bitmap last held.
    if (fillColor) {
      _rect.setTo(0, 0, width, height);
      taken->fillRect(_rect, *fillColor);
    }
    return taken;
  }
  return make<BitmapData>(width, height, transparent, fillColor.value_or(0xFFFFFFFFu));
}

void GxBitmapDataPool::put(const Ref<BitmapData>& bmd) {
  if (!bmd) return;
  if (maxLength < 1) {
    bmd->dispose();
    return;
  }
  // Room is made before adding: at 8 of 8 the oldest goes, leaving 7, and the new node brings
  // length back to 8.
  if (length >= maxLength) dropOldest();
  Ref<GxBitmapDataPoolNode> node = make<GxBitmapDataPoolNode>(bmd, nullptr, _head);
  if (_head)
    _head->prev = node.get();
  else
    _tail = node.get();
  _head = node;
  ++length;
}

// Node by node from the newest, so a long list never unwinds recursively.
void GxBitmapDataPool::clear() {
  while (_head) {
    Ref<GxBitmapDataPoolNode> node = _head;
    if (node->bmd) node->bmd->dispose();
    _head = node->next;
    node->next = nullptr;
  }
  _tail = nullptr;
  length = 0;
}

std::int32_t GxBitmapDataPool::set_maxLength(std::int32_t value) {
  // Raising the limit drops nothing; a negative one counts as 0 here and empties the list, though
  // it is stored as given.
  if (value != maxLength)
    while (length > std::max(value, 0) && _tail) dropOldest();
  return maxLength = value;
}

}  // namespace gx::util
