#pragma once

#include "gx/GxObject.h"
#include "gx/group/GxGroup.h"

namespace game::ent {

// A level's time limit with its bar display. Only what the registry's camera
// transitions read is here so far: the group of the bar's pieces and the
// time run. The limit itself comes with the play state's level step.
class Timer : public gx::GxObject {
  GX_CLASS(Timer, gx::GxObject)
 public:
  void construct();

  static void registerClass();

  // The time bar and its two end caps (screen-fixed sprites).
  gx::Ref<gx::group::GxGroup> bars;
  // Seconds of level time run so far.
  double curTime = 0;
};

}  // namespace game::ent
