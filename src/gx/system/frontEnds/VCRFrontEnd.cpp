/*
 * Switches the paused flag and keeps the system cursor in step with it. Both calls return early
 * when the state already matches, so the cursor is shown or hidden at most once per change.
 */
#include "gx/system/frontEnds/VCRFrontEnd.h"

#include "gx/GxGInput.h"
#include "gx/input/mouse/GxMouse.h"
#include "platform/Mouse.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::frontEnds {

namespace {
bool engineDrawsCursor() {
  return GxG::mouse && !GxG::mouse->useSystemCursor;
}
}  // namespace

void VCRFrontEnd::pause() {
  if (paused) return;
  if (engineDrawsCursor()) platform::Mouse::show();
  paused = true;
}

// The cursor setting is read again here, so a change made while paused counts.
void VCRFrontEnd::resume() {
  if (!paused) return;
  if (engineDrawsCursor()) platform::Mouse::hide();
  paused = false;
}

void VCRFrontEnd::registerClass() {
  ClassBuilder<VCRFrontEnd>("gx.system.frontEnds.VCRFrontEnd")
      .constructor<>()
      .field("paused", &VCRFrontEnd::paused)
      .field("stepRequested", &VCRFrontEnd::stepRequested)
      .method("pause", &VCRFrontEnd::pause)
      .method("resume", &VCRFrontEnd::resume);
}

}  // namespace gx::system::frontEnds
