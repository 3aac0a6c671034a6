/*
 * Runs one screen and the chain of sub-states opened over it. Open and close calls only record a
 * request; tryUpdate walks down the chain and lets resetSubState swap a state's open sub-state
 * right after that state's own turn to update. Drawing follows the same chain, parent before
 * child.
 */
#include "gx/GxState.h"

#include "gx/GxGFrontEnds.h"
#include "gx/GxGInput.h"
#include "gx/GxSubState.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/system/frontEnds/InputFrontEnd.h"
#include "runtime/ClassBuilder.h"

namespace gx {

GxState::GxState() = default;
GxState::~GxState() = default;

void GxState::construct(std::int32_t maxSize) {
  group::GxGroup::construct(maxSize);
}

std::uint32_t GxState::get_bgColor() const {
  return GxG::cameras->get_bgColor();
}

std::uint32_t GxState::set_bgColor(std::uint32_t color) {
  GxG::cameras->set_bgColor(color);
  return color;
}

void GxState::destroy() {
  if (subState) {
    // The local reference holds the sub-state while its destroy runs, which drops its own link
    // back to this state.
    Ref<GxSubState> open = std::move(subState);
    open->destroy();
  }
  group::GxGroup::destroy();
}

void GxState::draw() {
  if (persistentDraw || !subState) group::GxGroup::draw();
  if (subState) subState->draw();
}

void GxState::tryUpdate() {
  Ref<GxState> s(this);
  while (s) {
    if (s->persistentUpdate || !s->subState) s->update();
    if (s->_requestSubStateReset) {
      s->_requestSubStateReset = false;
      s->resetSubState();
      // Stopping here leaves deeper states without an update this step: a sub-state requested
      // during the update above is created now and first updated in the next step.
      return;
    }
    s = s->subState;
  }
}

void GxState::openSubState(const Ref<GxSubState>& requested) {
  _requestSubStateReset = true;
  _requestedSubState = requested;
}

void GxState::closeSubState() {
  // With no open request pending, the reset installs null, which leaves no sub-state open.
  _requestSubStateReset = true;
}

void GxState::resetSubState() {
  if (Ref<GxSubState> old = subState) {
    if (old->closeCallback) old->closeCallback();
    if (destroySubStates) old->destroy();
  }
  subState = std::move(_requestedSubState);
  // Cleared so that a later close request does not open the same sub-state again.
  _requestedSubState = nullptr;
  if (!subState) return;
  if (!persistentUpdate) GxG::inputs->reset();
  // A sub-state that was kept because destroySubStates is false can be opened again; create and
  // the parent link are then skipped.
  if (!subState->_created) {
    subState->_created = true;
    subState->_parentState = this;
    // Held here: create may close or replace the very sub-state it runs on.
    Ref<GxSubState> created = subState;
    created->create();
  }
}

void GxState::registerClass() {
  ClassBuilder<GxState>("gx.GxState")
      .extends<group::GxGroup>()
      .constructor<std::int32_t>({0})
      .field("persistentUpdate", &GxState::persistentUpdate)
      .field("persistentDraw", &GxState::persistentDraw)
      .field("destroySubStates", &GxState::destroySubStates)
      .accessor("bgColor", &GxState::get_bgColor, &GxState::set_bgColor)
      .field("subState", &GxState::subState)
      .field("_requestedSubState", &GxState::_requestedSubState)
      .field("_requestSubStateReset", &GxState::_requestSubStateReset)
      .method("create", &GxState::create)
      .method("onResize", &GxState::onResize)
      .method("get_bgColor", &GxState::get_bgColor)
      .method("set_bgColor", &GxState::set_bgColor)
      .method("tryUpdate", &GxState::tryUpdate)
      .method("openSubState", &GxState::openSubState)
      .method("closeSubState", &GxState::closeSubState)
      .method("resetSubState", &GxState::resetSubState)
      .method("onFocus", &GxState::onFocus)
      .method("onFocusLost", &GxState::onFocusLost);
}

}  // namespace gx
