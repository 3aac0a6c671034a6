/*
 * Keeps the debugger's settings as plain values and answers the overlay operations with nothing.
 * construct sets the defaults and makes the signal; after that the two setters only store, so no
 * listener hears of a change from here. registerClass publishes the two enums and then the class,
 * with the setters behind properties so that writes from the runtime pass through them.
 */
#include "gx/system/frontEnds/DebuggerFrontEnd.h"

#include "gx/system/debug/TrackerProfile.h"
#include "gx/system/debug/Window.h"
#include "gx/system/ui/GxSystemButton.h"
#include "platform/BitmapData.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::frontEnds {

void DebuggerFrontEnd::construct() {
  precision = 3;
  toggleKeys = {"GRAVEACCENT", "BACKSLASH"};
  drawDebug = false;
  drawDebugChanged = make<util::GxSignal0>();
  visible = false;
}

// The handler is dropped without being run, and callers must be ready for the null, as with track.
Ref<ui::GxSystemButton> DebuggerFrontEnd::addButton(debug::ButtonAlignment,
                                                    const Ref<platform::BitmapData>&,
                                                    Delegate<void()>, bool, bool) {
  return nullptr;
}

void DebuggerFrontEnd::removeButton(const Ref<ui::GxSystemButton>&, bool) {}

void DebuggerFrontEnd::addTrackerProfile(const Ref<debug::TrackerProfile>&) {}

void DebuggerFrontEnd::setLayout(debug::DebuggerLayout) {}

void DebuggerFrontEnd::resetLayout() {}

Ref<debug::Window> DebuggerFrontEnd::track(const Dynamic&, const std::string&) {
  return nullptr;
}

// Returns the stored value, so that an assignment can serve as an expression.
bool DebuggerFrontEnd::set_drawDebug(bool value) {
  return drawDebug = value;
}

bool DebuggerFrontEnd::set_visible(bool value) {
  return visible = value;
}

void DebuggerFrontEnd::registerClass() {
  registerEnum("gx.system.debug.DebuggerLayout",
               {"STANDARD", "MICRO", "BIG", "TOP", "LEFT", "RIGHT"});
  registerEnum("gx.system.debug.ButtonAlignment", {"LEFT", "MIDDLE", "RIGHT"});
  // The trailing defaults repeat the header's and must change with it: false and false for
  // addButton, true for removeButton, an empty title for track.
  ClassBuilder<DebuggerFrontEnd>("gx.system.frontEnds.DebuggerFrontEnd")
      .constructor<>()
      .field("precision", &DebuggerFrontEnd::precision)
      .field("toggleKeys", &DebuggerFrontEnd::toggleKeys)
      .property("drawDebug", &DebuggerFrontEnd::drawDebug, &DebuggerFrontEnd::set_drawDebug)
      .field("drawDebugChanged", &DebuggerFrontEnd::drawDebugChanged)
      .property("visible", &DebuggerFrontEnd::visible, &DebuggerFrontEnd::set_visible)
      .method("addButton", &DebuggerFrontEnd::addButton, {false, false})
      .method("removeButton", &DebuggerFrontEnd::removeButton, {true})
      .method("addTrackerProfile", &DebuggerFrontEnd::addTrackerProfile)
      .method("setLayout", &DebuggerFrontEnd::setLayout)
      .method("resetLayout", &DebuggerFrontEnd::resetLayout)
      .method("track", &DebuggerFrontEnd::track, {""});
}

}  // namespace gx::system::frontEnds
