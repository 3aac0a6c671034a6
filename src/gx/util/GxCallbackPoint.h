#pragma once

#include "gx/util/GxPoint.h"
#include "runtime/Delegate.h"
#include "runtime/Object.h"

namespace gx::util {

// A point that tells its owner about every coordinate write (offsets, origins
// and scales whose change must apply at once). Never pooled.
class GxCallbackPoint : public GxPoint {
  GX_CLASS(GxCallbackPoint, GxPoint)
 public:
  using Callback = Delegate<void(GxPoint*)>;

  // A Y or XY callback left null takes the X callback.
  void construct(Callback setXCallback, Callback setYCallback = nullptr,
                 Callback setXYCallback = nullptr);

  // Does nothing: callback points stay with their owner.
  void put() override {}
  // Drops the callbacks; later writes call nothing.
  void destroy() override;
  GxCallbackPoint* set(double x = 0, double y = 0) override;
  double set_x(double value) override;
  double set_y(double value) override;

  static void registerClass();

  Callback _setXCallback;
  Callback _setYCallback;
  Callback _setXYCallback;
};

}  // namespace gx::util
