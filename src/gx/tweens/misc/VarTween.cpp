/*
 * Animates members found by name at run time. tween() only stores the target and the wanted
 * values; the first update past the delay calls initializeVars(), which fills parallel lists of
 * names, members, starts and ranges. Each later update writes start plus scaled range through
 * write(), by setter, field or record entry.
 */
#include "gx/tweens/misc/VarTween.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Object.h"
#include "runtime/Record.h"

#include <cmath>
#include <limits>

namespace gx::tweens::misc {

VarTween* VarTween::tween(const Dynamic& object, const Dynamic& properties, double duration) {
  _object = object;
  _properties = properties;
  this->duration = duration;
  start();
  return this;
}

namespace {

// A number, or NaN for anything that is not one (none counts as 0).
double asNumber(const Dynamic& v) {
  if (v.isNull() || v.isNumber()) return v.toFloat();
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

void VarTween::initializeVars() {
  const Record* props = _properties.asRecord();
  if (!props)
    throw Error("Unsupported properties container - use an object containing key/value pairs.");
  Object* obj = _object.asObject();
  const Record* rec = _object.asRecord();
  // A record is also an object, so it is tested first; its fields need no class lookup, and `m`
  // stays null for them.
  const Class* cls = obj && !rec ? obj->getClass() : nullptr;
  for (const auto& [name, target] : props->fields()) {
    const Member* m = nullptr;
    Dynamic value;
    if (rec) {
      value = rec->get(name);
    } else if (cls && (m = cls->findMember(name)) && m->kind == Member::Kind::Field) {
      // A property getter takes precedence over the raw field, matching the order of the setters
      // in write().
      if (m->getProperty)
        value = m->getProperty(*obj);
      else if (m->getField)
        value = m->getField(*obj);
    }
    // One check covers a target that is no object, an unknown name, a member that is not a field,
    // and a value that is null.
    if (value.isNull())
      throw Error("The Object does not have the property \"" + name +
                  "\", or it is not accessible.");
    const double start = asNumber(value);
    if (std::isnan(start)) throw Error("The property \"" + name + "\" is not numeric.");
    // The four lists grow together, after the checks that throw, so one index fits them all.
    _vars.push_back(name);
    members_.push_back(m);
    _startValues.push_back(start);
    // A null target counts as 0, so a start of 5 gives a range of -5.
    _range.push_back(asNumber(target) - start);
  }
}

// A setter called for one member may destroy the tween in the middle of the update loop; the
// remaining writes then find no object and return.
void VarTween::write(size_t i, double value) {
  Object* obj = _object.asObject();
  if (!obj) return;  // destroyed while its lists stay filled
  if (const Member* m = members_[i]) {
    if (m->setProperty)
      m->setProperty(*obj, Dynamic(value));
    else if (m->setField)
      m->setField(*obj, Dynamic(value));
    return;
  }
  static_cast<Record*>(obj)->set(_vars[i], Dynamic(value));
}

void VarTween::update() {
  const double delay = executions > 0 ? loopDelay : startDelay;
  // Tests the clock before this frame is added. With a delay of 1, a frame that moves it from 0.9
  // to 1.1 writes nothing yet; the next one does.
  if (delay > _secondsSinceStart) {
    GxTween::update();
    return;
  }
  // The filled list marks the lookup as done, so repeated runs use the first start values again.
  if (_vars.empty()) initializeVars();
  GxTween::update();
  // Writes from the last property to the first.
  for (size_t i = _vars.size(); i-- > 0;) write(i, _startValues[i] + scale * _range[i]);
}

void VarTween::destroy() {
  GxTween::destroy();
  _object = nullptr;
  _properties = nullptr;
}

void VarTween::registerClass() {
  ClassBuilder<VarTween>("gx.tweens.misc.VarTween")
      .extends<GxTween>()
      .constructor<Options>({nullptr})
      .field("_object", &VarTween::_object)
      .field("_properties", &VarTween::_properties)
      .field("_vars", &VarTween::_vars)
      .field("_startValues", &VarTween::_startValues)
      .field("_range", &VarTween::_range)
      .method("tween", &VarTween::tween)
      .method("initializeVars", &VarTween::initializeVars);
}

}  // namespace gx::tweens::misc
