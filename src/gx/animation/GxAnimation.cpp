/*
 * Turns elapsed time into steps through a list of sprite frame numbers. curFrame is a position in
 * that list, and show translates it into the number handed to set_curIndex. update moves the
 * position on while delay is above 0 and the animation is neither paused nor, unless looped,
 * finished.
 */
#include "gx/animation/GxAnimation.h"

#include "gx/GxGTime.h"
#include "gx/util/GxRandom.h"
#include "runtime/ClassBuilder.h"

namespace gx::animation {

void GxAnimation::construct(GxAnimationController* parent, std::string name, Frames frames,
                            std::int32_t frameRate, bool looped) {
  GxBaseAnimation::construct(parent, std::move(name));
  set_frameRate(frameRate);
  this->looped = looped;
  // An empty list in place of null lets the controller append frames later.
  _frames = frames ? std::move(frames) : std::make_shared<std::vector<std::int32_t>>();
}

void GxAnimation::show(std::int32_t p) {
  // Covers position -1 too, which an empty list leaves in curFrame.
  const bool inside = _frames && p >= 0 && p < get_numFrames();
  set_curIndex(inside ? (*_frames)[static_cast<std::size_t>(p)] : 0);
}

void GxAnimation::play(bool force, std::int32_t frame) {
  // The frame argument has no effect on this path: the animation goes on from curFrame, and
  // _frameTimer keeps its partial time.
  if (!force && (looped || !finished)) {
    finished = false;
    paused = false;
    set_curFrame(curFrame);
    return;
  }
  paused = false;
  _frameTimer = 0;
  const std::int32_t n = get_numFrames();
  // A start on the last position, or without a frame rate, counts as finished at once.
  finished = delay <= 0 || frame == n - 1;
  if (frame < 0) {
    set_curFrame(util::GxRandom::intRanged(0, n - 1));
  } else if (frame < n) {
    set_curFrame(frame);
  } else {
    // A start past the end falls back to the first position: frame 9 of 5 starts at 0, whereas
    // set_curFrame(9) on an animation that does not loop ends at 4.
    curFrame = 0;
    if (!looped && n == 0) {
      finished = true;
      curFrame = n - 1;
    }
    show(curFrame);
  }
}

void GxAnimation::stop() {
  finished = true;
  paused = true;
}

void GxAnimation::update() {
  if (!(delay > 0 && (looped || !finished) && !paused)) return;
  _frameTimer += GxG::elapsed;
  // One long frame can take several steps: with delay 0.1 and 0.25 seconds collected, it moves two
  // positions and keeps 0.05. If the end comes midway, set_curFrame holds the last position for
  // the remaining steps.
  while (_frameTimer > delay) {
    _frameTimer -= delay;
    if (looped && curFrame == get_numFrames() - 1) {
      curFrame = 0;
      show(0);
    } else {
      set_curFrame(curFrame + 1);
    }
  }
}

std::int32_t GxAnimation::set_frameRate(std::int32_t value) {
  frameRate = value;
  delay = value > 0 ? 1.0 / value : 0;
  return value;
}

std::int32_t GxAnimation::set_curFrame(std::int32_t frame) {
  const std::int32_t n = get_numFrames();
  if (frame < 0) {
    curFrame = util::GxRandom::intRanged(0, n - 1);
  } else if (!looped && frame >= n) {
    finished = true;
    curFrame = n - 1;
  } else {
    curFrame = frame;
  }
  show(curFrame);
  // Returns the position asked for, which can differ from curFrame.
  return frame;
}

Ref<GxBaseAnimation> GxAnimation::clone(GxAnimationController* newParent) {
  // Both animations use the same list, so frames appended to one appear in the other. The playing
  // state is not copied.
  return make<GxAnimation>(newParent, name, _frames, frameRate, looped);
}

void GxAnimation::destroy() {
  _frames = nullptr;
  name.clear();
  GxBaseAnimation::destroy();
}

void GxAnimation::registerClass() {
  ClassBuilder<GxAnimation>("gx.animation.GxAnimation")
      .extends<GxBaseAnimation>()
      .property("frameRate", &GxAnimation::frameRate, &GxAnimation::set_frameRate)
      .property("curFrame", &GxAnimation::curFrame, &GxAnimation::set_curFrame)
      .accessor("numFrames", &GxAnimation::get_numFrames, nullptr)
      .field("delay", &GxAnimation::delay)
      .field("finished", &GxAnimation::finished)
      .field("paused", &GxAnimation::paused)
      .field("looped", &GxAnimation::looped)
      .field("_frameTimer", &GxAnimation::_frameTimer)
      .method("play", &GxAnimation::play, {false, 0})
      .method("restart", &GxAnimation::restart)
      .method("stop", &GxAnimation::stop);
}

}  // namespace gx::animation
