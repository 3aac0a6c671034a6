#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gx/GxCamera.h"
#include "gx/GxGInput.h"
#include "gx/GxSprite.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/ui/GraphicButton.h"
#include "gx/ui/GxButtonEvent.h"
#include "gx/util/GxDestroyUtil.h"
#include "gx/util/GxPoint.h"
#include "platform/Event.h"
#include "platform/Stage.h"
#include "runtime/ClassBuilderFwd.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::ui {

// A clickable sprite with three states (NORMAL, HIGHLIGHT, PRESSED) derived
// each frame from the mouse over each of its cameras, shown as the frame of
// that index, and reported through four events: onOver, onOut, onDown and
// onUp. onUp fires when the mouse button goes up (the stage's "mouseUp",
// between frames) while the button is still pressed, or, for a press and
// release that fell between the same two frames, in the frame that sees
// both. The label, a sprite of type T, is drawn on top with an offset and an
// alpha per state and shares the button's scroll factor. Buttons stay fixed
// on the screen.
template <class T>
class GxTypedButton : public GxSprite {
  GX_CLASS(GxTypedButton, GxSprite)
  static_assert(std::is_base_of_v<GxSprite, T>, "a label is a sprite");

 public:
  static constexpr std::int32_t NORMAL = 0;
  static constexpr std::int32_t HIGHLIGHT = 1;
  static constexpr std::int32_t PRESSED = 2;
  using Callback = GxButtonEvent::Callback;

  void construct(double x = 0, double y = 0, Callback onClick = nullptr) {
    allowSwiping = true;
    GxSprite::construct(x, y);
    loadGraphic(Dynamic(GraphicButton::staticClass()), true, 80, 20);
    onUp = make<GxButtonEvent>(std::move(onClick));
    onDown = make<GxButtonEvent>();
    onOver = make<GxButtonEvent>();
    onOut = make<GxButtonEvent>();
    labelAlphas = {0.8, 1.0, 0.5};
    labelOffsets = {util::GxPoint::get(0, 0), util::GxPoint::get(0, 0), util::GxPoint::get(0, 1)};
    set_status(NORMAL);
    scrollFactor->set(0, 0);
    _point = util::GxPoint::get();
    // The stage the game runs on (what GxG::get_stage reads); the header of
    // the engine's start-up stays out of every button's users.
    if (platform::Stage* stage = platform::Stage::current()) {
      _stage = Ref<platform::EventDispatcher>(stage);
      _stage->addEventListener(platform::MouseEvent::MOUSE_UP, upListener());
    }
  }

  void destroy() override {
    label = util::GxDestroyUtil::destroy(detachedLabel());
    onUp = util::GxDestroyUtil::destroy(onUp);
    onDown = util::GxDestroyUtil::destroy(onDown);
    onOver = util::GxDestroyUtil::destroy(onOver);
    onOut = util::GxDestroyUtil::destroy(onOut);
    util::GxDestroyUtil::putArray(labelOffsets);
    labelAlphas.clear();
    _point = util::GxDestroyUtil::put(_point);
    if (_stage) _stage->removeEventListener(platform::MouseEvent::MOUSE_UP, upListener());
    _stage = nullptr;
    GxSprite::destroy();
  }

  // The sprite's update, then, while visible, the mouse logic and the frame
  // of the status.
  void update() override {
    GxSprite::update();
    if (!visible) return;
    updateButton();
    if (animation) animation->set_frameIndex(status);
  }

  void draw() override {
    GxSprite::draw();
    if (label && label->visible) {
      label->set_cameras(_cameras);
      label->draw();
    }
  }

  double set_x(double value) override {
    GxSprite::set_x(value);
    if (label && offset(status)) label->set_x(x + offset(status)->x);
    return x;
  }

  double set_y(double value) override {
    GxSprite::set_y(value);
    if (label && offset(status)) label->set_y(y + offset(status)->y);
    return y;
  }

  // The first camera, in list order, whose view of the button has the mouse
  // decides; none: back to NORMAL.
  virtual void updateButton() {
    input::mouse::GxMouse* mouse = GxG::mouse.get();
    std::shared_ptr<CameraList> cameras = get_cameras();
    if (mouse && cameras && _point) {
      for (std::size_t i = 0; i < cameras->size(); ++i) {
        Ref<GxCamera> camera = (*cameras)[i];
        if (!camera) continue;
        mouse->getWorldPosition(camera.get(), _point);
        if (overlapsPoint(_point, true, camera.get())) {
          updateStatus(true, mouse->get_justPressed(), mouse->get_pressed());
          // Pressed and released between two steps (a touchpad tap): the
          // stage's release came before the press reached the button, so
          // the click completes here, once.
          if (mouse->get_justPressed() && mouse->get_justReleased() && status == PRESSED)
            onUpHandler();
          return;
        }
      }
    }
    updateStatus(false, false, false);
  }

  // One step of the status transitions for a given pointer state; the touch
  // point is accepted and changes nothing.
  void updateStatus(bool overlap, bool justPressed, bool pressed,
                    const Ref<Object>& touchPoint = nullptr) {
    if (!overlap) {
      if (status != NORMAL) {
        set_status(NORMAL);
        fire(onOut);
      }
      return;
    }
    if (justPressed) {
      set_status(PRESSED);
      fire(onDown);
    } else if (status == NORMAL) {
      if (allowSwiping && pressed)
        onDownHandler();
      else
        onOverHandler();
    }
  }

  virtual void onUpHandler() {
    set_status(NORMAL);
    fire(onUp);
  }
  void onDownHandler() {
    set_status(PRESSED);
    fire(onDown);
  }
  void onOverHandler() {
    set_status(HIGHLIGHT);
    fire(onOver);
  }
  void onOutHandler() {
    set_status(NORMAL);
    fire(onOut);
  }

  // The stage's "mouseUp": a click when the button is still pressed.
  void onUpEventListener(platform::Event*) {
    if (visible && exists && active && status == PRESSED) onUpHandler();
  }

  // The label's alpha follows the status: the button's alpha times the
  // status's share.
  std::int32_t set_status(std::int32_t value) {
    if (value >= 0 && static_cast<std::size_t>(value) < labelAlphas.size() && label)
      label->set_alpha(alpha * labelAlphas[static_cast<std::size_t>(value)]);
    return status = value;
  }

  // The label takes the button's scroll factor point as its own.
  T* set_label(T* sprite) {
    if (label && label.get() != sprite) detachedLabel();
    if (sprite) {
      util::GxDestroyUtil::put(sprite->scrollFactor);
      sprite->scrollFactor = scrollFactor;
    }
    label = Ref<T>(sprite);
    return sprite;
  }

  Ref<T> label;
  std::vector<Ref<util::GxPoint>> labelOffsets;
  std::vector<double> labelAlphas;
  bool allowSwiping = true;
  std::int32_t status = NORMAL;
  Ref<GxButtonEvent> onUp;
  Ref<GxButtonEvent> onDown;
  Ref<GxButtonEvent> onOver;
  Ref<GxButtonEvent> onOut;

 protected:
  // Registers the members shared by every label type under the name.
  template <class B>
  static ClassBuilder<B>& registerMembers(ClassBuilder<B>& b) {
    b.property("label", &B::label, &B::set_label)
        .field("labelOffsets", &B::labelOffsets)
        .field("labelAlphas", &B::labelAlphas)
        .field("allowSwiping", &B::allowSwiping)
        .property("status", &B::status, &B::set_status)
        .field("onUp", &B::onUp)
        .field("onDown", &B::onDown)
        .field("onOver", &B::onOver)
        .field("onOut", &B::onOut)
        .method("updateButton", &B::updateButton)
        .method("updateStatus", &B::updateStatus, {nullptr})
        .method("onUpHandler", &B::onUpHandler)
        .method("onDownHandler", &B::onDownHandler)
        .method("onOverHandler", &B::onOverHandler)
        .method("onOutHandler", &B::onOutHandler);
    return b;
  }

 private:
  static void fire(const Ref<GxButtonEvent>& event) {
    if (event) event->fire();
  }
  util::GxPoint* offset(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < labelOffsets.size()
               ? labelOffsets[static_cast<std::size_t>(index)].get()
               : nullptr;
  }
  platform::EventDispatcher::Listener upListener() {
    return platform::EventDispatcher::Listener::bind(this, &GxTypedButton::onUpEventListener);
  }
  // The label gets a scroll factor point of its own again, so that
  // destroying it later does not pool the button's point. Returns it.
  Ref<T> detachedLabel() {
    if (label && label->scrollFactor == scrollFactor && scrollFactor)
      label->scrollFactor = util::GxPoint::get(scrollFactor->x, scrollFactor->y);
    return label;
  }

  Ref<util::GxPoint> _point;
  Ref<platform::EventDispatcher> _stage;
};

}  // namespace gx::ui
