/*
 * Adds to a state a background sprite, drawn first, and a link to the parent that opened it.
 * Closing only flags the parent, whose next reset does the removal.
 */
#include "gx/GxSubState.h"

#include "gx/system/GxBGSprite.h"
#include "runtime/ClassBuilder.h"

namespace gx {

GxSubState::GxSubState() = default;
GxSubState::~GxSubState() = default;

void GxSubState::construct(std::uint32_t bgColor) {
  _created = false;
  GxState::construct();
  closeCallback = nullptr;
  _bgSprite = make<system::GxBGSprite>();
  // Comes after the sprite is made, because the colour is also written into its pixels.
  set_bgColor(bgColor);
}

void GxSubState::close() {
  // A sub-state that was already replaced must not make the parent drop its successor.
  if (_parentState && _parentState->subState.get() == this)
    _parentState->_requestSubStateReset = true;
}

void GxSubState::destroy() {
  GxState::destroy();
  closeCallback = nullptr;
  _parentState = nullptr;
  _bgSprite = nullptr;
}

void GxSubState::draw() {
  if (_bgSprite && _bgSprite->pixels) _bgSprite->draw();
  GxState::draw();
}

std::uint32_t GxSubState::set_bgColor(std::uint32_t color) {
  if (_bgSprite && _bgSprite->pixels) _bgSprite->pixels->setPixel32(0, 0, color);
  _bgColor = color;
  return color;
}

void GxSubState::registerClass() {
  ClassBuilder<GxSubState>("gx.GxSubState")
      .extends<GxState>()
      .constructor<std::uint32_t>({0})
      .field("_parentState", &GxSubState::_parentState)
      .field("_bgColor", &GxSubState::_bgColor)
      .field("_created", &GxSubState::_created)
      .method("close", &GxSubState::close);
}

}  // namespace gx
