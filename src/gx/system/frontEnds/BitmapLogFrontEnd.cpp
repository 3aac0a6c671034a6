/*
 * Accepts the bitmap log's calls and does nothing with them, so callers need no check for a log,
 * and a bitmap passed to add is not kept. Registration makes the same calls available by name.
 */
#include "gx/system/frontEnds/BitmapLogFrontEnd.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::frontEnds {

void BitmapLogFrontEnd::add(const Ref<platform::BitmapData>&, const std::string&) {}

void BitmapLogFrontEnd::clear() {}

void BitmapLogFrontEnd::clearAt(std::int32_t) {}

void BitmapLogFrontEnd::viewCache() {}

void BitmapLogFrontEnd::registerClass() {
  ClassBuilder<BitmapLogFrontEnd>("gx.system.frontEnds.BitmapLogFrontEnd")
      .constructor<>()
      .method("add", &BitmapLogFrontEnd::add, {""})
      .method("clear", &BitmapLogFrontEnd::clear)
      .method("clearAt", &BitmapLogFrontEnd::clearAt, {-1})
      .method("viewCache", &BitmapLogFrontEnd::viewCache);
}

}  // namespace gx::system::frontEnds
