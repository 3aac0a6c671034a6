/*
 * Hands out label and value pairs from a shared pool and takes them back, so that building debug
 * strings can reuse objects.
 */
#include "gx/util/LabelValuePair.h"
#include "runtime/ClassBuilder.h"

namespace gx::util {

Ref<LabelValuePair> LabelValuePair::weak(const std::string& label, const Dynamic& value) {
  Ref<LabelValuePair> pair = _pool.get();
  // Overwrites both fields, so nothing from the pair's earlier use remains.
  pair->create(label, value);
  return pair;
}

LabelValuePair* LabelValuePair::create(const std::string& label, const Dynamic& value) {
  this->label = label;
  this->value = value;
  return this;
}

// The caller must not use the pair afterwards, as weak may hand it out again.
void LabelValuePair::put() {
  _pool.put(this);
}

void LabelValuePair::destroy() {
  label.clear();
  value = nullptr;
}

void LabelValuePair::registerClass() {
  ClassBuilder<LabelValuePair>("gx.util.LabelValuePair")
      .implements<interfaces::IGxDestroyable>()
      .constructor<>()
      .field("label", &LabelValuePair::label)
      .field("value", &LabelValuePair::value)
      .method("create", &LabelValuePair::create)
      .method("put", &LabelValuePair::put)
      .method("destroy", &LabelValuePair::destroy);
}

}  // namespace gx::util
