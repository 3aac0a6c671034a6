#pragma once

namespace gx {
class GxSprite;
namespace tweens {
class GxTween;
}
}  // namespace gx

namespace game::ent::skeleton {

// The boss's afterimage trail follows the head and fists on their way down,
// lets go of them when they land and takes them back once they are up.
class TrailFollow {
 public:
  TrailFollow() = delete;
  static void onArrival(gx::GxSprite* part, const gx::tweens::GxTween* done);
};

}  // namespace game::ent::skeleton
