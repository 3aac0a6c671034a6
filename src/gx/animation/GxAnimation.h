#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gx/animation/GxBaseAnimation.h"

namespace gx::animation {

// Sprite frame numbers played at frameRate frames a second, once or looped,
// advanced by the game's elapsed time. The frame list may be shared with
// copies of the animation.
class GxAnimation : public GxBaseAnimation {
  GX_CLASS(GxAnimation, GxBaseAnimation)
 public:
  using Frames = std::shared_ptr<std::vector<std::int32_t>>;

  void construct(GxAnimationController* parent = nullptr, std::string name = "",
                 Frames frames = nullptr, std::int32_t frameRate = 0, bool looped = true);

  // Resumes a looped or unfinished animation where it is; otherwise restarts
  // at frame (a negative frame picks one at random).
  void play(bool force = false, std::int32_t frame = 0);
  void restart() { play(true, 0); }
  void stop();
  void update() override;
  std::int32_t set_frameRate(std::int32_t value);
  std::int32_t set_curFrame(std::int32_t frame);
  std::int32_t get_numFrames() const {
    return _frames ? static_cast<std::int32_t>(_frames->size()) : 0;
  }
  Ref<GxBaseAnimation> clone(GxAnimationController* newParent) override;
  void destroy() override;

  static void registerClass();

  std::int32_t frameRate = 0;
  // Position in _frames of the frame shown.
  std::int32_t curFrame = 0;
  // Seconds each frame stays; 0 when frameRate is not above 0.
  double delay = 0;
  bool finished = true;
  bool paused = true;
  bool looped = true;
  Frames _frames;
  double _frameTimer = 0;

 private:
  // Shows the sprite frame at position p (frame 0 outside the list).
  void show(std::int32_t p);
};

}  // namespace gx::animation
