#pragma once

#include <string>

#include "gx/interfaces/IGxDestroyable.h"
#include "gx/util/GxPool.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::util {

// One (label, value) entry of a debug string, taken from a class-wide pool.
class LabelValuePair : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(LabelValuePair, Object)
 public:
  static GxPool<LabelValuePair> _pool;

  // A pair from the pool; GxStringUtil::getDebugString puts it back.
  static Ref<LabelValuePair> weak(const std::string& label, const Dynamic& value);

  LabelValuePair* create(const std::string& label, const Dynamic& value);
  void put();
  // Clears both fields.
  void destroy() override;

  static void registerClass();

  std::string label;
  Dynamic value;
};

inline constinit GxPool<LabelValuePair> LabelValuePair::_pool{};

}  // namespace gx::util
