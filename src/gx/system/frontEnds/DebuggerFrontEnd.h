#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gx/system/debug/ButtonAlignment.h"
#include "gx/system/debug/DebuggerLayout.h"
#include "gx/util/GxSignal.h"
#include "runtime/Delegate.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace platform {
class BitmapData;
}
namespace gx::system::debug {
class TrackerProfile;
class Window;
}  // namespace gx::system::debug
namespace gx::system::ui {
class GxSystemButton;
}

namespace gx::system::frontEnds {

// Settings of the debugger overlay, GxG::debugger. This program has no
// overlay: the settings are kept, and the operations that would act on it
// do nothing (those that return an object return null).
class DebuggerFrontEnd : public Object {
  GX_CLASS(DebuggerFrontEnd, Object)
 public:
  void construct();

  Ref<ui::GxSystemButton> addButton(debug::ButtonAlignment position,
                                    const Ref<platform::BitmapData>& icon,
                                    Delegate<void()> upHandler, bool toggleMode = false,
                                    bool updateLayout = false);
  void removeButton(const Ref<ui::GxSystemButton>& button, bool updateLayout = true);
  void addTrackerProfile(const Ref<debug::TrackerProfile>& profile);
  void setLayout(debug::DebuggerLayout layout);
  void resetLayout();
  Ref<debug::Window> track(const Dynamic& object, const std::string& windowTitle = "");
  // Does not dispatch drawDebugChanged.
  bool set_drawDebug(bool value);
  bool set_visible(bool value);

  static void registerClass();

  // Decimal places of the numbers in debug strings.
  std::int32_t precision = 3;
  // Names of the keys that would toggle the debugger.
  std::vector<std::string> toggleKeys;
  bool drawDebug = false;
  Ref<util::GxSignal0> drawDebugChanged;
  bool visible = false;
};

}  // namespace gx::system::frontEnds
