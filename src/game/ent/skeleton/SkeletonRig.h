#pragma once

namespace game::ent::skeleton {

// The striking parts an action script moves: the skull's head, its two fists
// and its jaw. Each slam lasts length seconds, rests delay seconds at the far
// end and, when oneShot, stays there. The skull implements it; tests record.
class SkeletonRig {
 public:
  virtual ~SkeletonRig() = default;
  virtual void shootLeft(double length, double delay, bool oneShot) = 0;
  virtual void shootRight(double length, double delay, bool oneShot) = 0;
  virtual void shootHead(double length, double delay, bool oneShot) = 0;
  virtual void shootJaw(double length, double delay, bool oneShot) = 0;
  // A rhythm bite opens the jaw alone; otherwise it follows the head.
  virtual void setJawRhythm(bool rhythm) = 0;
};

}  // namespace game::ent::skeleton
