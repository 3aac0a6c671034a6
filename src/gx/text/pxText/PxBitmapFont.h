#pragma once

#include <map>
#include <string>

#include "gx/runtime/Runtime.h"

namespace gx::text::pxText {

// A font whose letters are cut from one bitmap; fonts can be kept by name in
// a class-wide storage.
class PxBitmapFont : public Object {
  GX_CLASS(PxBitmapFont, Object)
 public:
  void construct() {}

  // Every stored font gives up its cached graphic and the storage starts
  // empty; run at every state switch and game reset.
  static void clearStorage();

  static void registerClass();

  static inline std::map<std::string, Ref<PxBitmapFont>> _storage;
};

}  // namespace gx::text::pxText
