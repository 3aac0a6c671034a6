#pragma once

#include <cstdint>
#include <optional>

#include "platform/BitmapData.h"
#include "platform/Rectangle.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::util {

// A node of the pool's list: a bitmap and its neighbours. A node owns the
// one after it; the one before is borrowed.
class GxBitmapDataPoolNode : public Object {
  GX_CLASS(GxBitmapDataPoolNode, Object)
 public:
  void construct(Ref<platform::BitmapData> bmd = nullptr, GxBitmapDataPoolNode* prev = nullptr,
                 Ref<GxBitmapDataPoolNode> next = nullptr);

  static void registerClass();

  Ref<platform::BitmapData> bmd;
  GxBitmapDataPoolNode* prev = nullptr;
  Ref<GxBitmapDataPoolNode> next;
};

// A small pool of scratch bitmaps, the most recently returned first, for
// the game thread only. The pool owns the bitmaps it holds and disposes
// the ones it drops; a bitmap handed out belongs to the caller until put
// back. With maxLength below 1 it holds nothing: a bitmap put back is
// disposed at once.
class GxBitmapDataPool {
 public:
  GxBitmapDataPool() = delete;

  // A bitmap at least width × height (both at least 1) with the asked
  // transparency: the newest pooled one that fits (exactly that size with
  // exactSize), its top-left width × height filled with fillColor when
  // given; else a new one filled with fillColor, or opaque white.
  static Ref<platform::BitmapData> get(std::int32_t width, std::int32_t height,
                                       bool transparent = true,
                                       std::optional<std::uint32_t> fillColor = std::nullopt,
                                       bool exactSize = false);
  // Keeps the bitmap (not null), dropping the oldest when full. A bitmap
  // put twice is held twice.
  static void put(const Ref<platform::BitmapData>& bmd);
  static void clear();
  static std::int32_t set_maxLength(std::int32_t value);

  static inline std::int32_t maxLength = 8;
  static inline std::int32_t length = 0;
  static inline Ref<GxBitmapDataPoolNode> _head;
  static inline GxBitmapDataPoolNode* _tail = nullptr;
  static inline platform::Rectangle _rect;

 private:
  // Takes a node out of the list; returns its bitmap.
  static Ref<platform::BitmapData> unlink(GxBitmapDataPoolNode* node);
  static void dropOldest();
};

}  // namespace gx::util
