/*
 * A point that reports coordinate writes through delegates, passing itself as the argument. The
 * write comes before the call, so a callback already reads the new value. set makes one XY call of
 * its own after both coordinates are in place.
 */
#include "gx/util/GxCallbackPoint.h"
#include "runtime/ClassBuilder.h"

namespace gx::util {

void GxCallbackPoint::construct(Callback setXCallback, Callback setYCallback,
                                Callback setXYCallback) {
  GxPoint::construct(0, 0);
  _setXCallback = std::move(setXCallback);
  _setYCallback = std::move(setYCallback);
  _setXYCallback = std::move(setXYCallback);
  // With only an X callback given, all three slots call it. Without one, the Y and XY slots stay
  // as passed, null included.
  if (_setXCallback) {
    if (!_setYCallback) _setYCallback = _setXCallback;
    if (!_setXYCallback) _setXYCallback = _setXCallback;
  }
}

void GxCallbackPoint::destroy() {
  _setXCallback = nullptr;
  _setYCallback = nullptr;
  _setXYCallback = nullptr;
}

GxCallbackPoint* GxCallbackPoint::set(double x, double y) {
  GxPoint::set(x, y);
  if (_setXYCallback) _setXYCallback(this);
  return this;
}

double GxCallbackPoint::set_x(double value) {
  // Assigning the field x directly, as here, calls nothing; only the setter reports.
  x = value;
  if (_setXCallback) _setXCallback(this);
  return value;
}

double GxCallbackPoint::set_y(double value) {
  y = value;
  if (_setYCallback) _setYCallback(this);
  return value;
}

void GxCallbackPoint::registerClass() {
  ClassBuilder<GxCallbackPoint>("gx.util.GxCallbackPoint")
      .extends<GxPoint>()
      .constructor<Callback, Callback, Callback>({nullptr, nullptr})
      .field("_setXCallback", &GxCallbackPoint::_setXCallback)
      .field("_setYCallback", &GxCallbackPoint::_setYCallback)
      .field("_setXYCallback", &GxCallbackPoint::_setXYCallback);
}

}  // namespace gx::util
