/*
 * Checks that the debugging front ends exist on GxG with their settings, store what is set on
 * them, and do nothing when asked to act on the overlay. Some calls are made both directly and by
 * name through the runtime, since the two routes must give the same result. The last tests cover
 * the types that go with them: enums looked up by name in the registry, and a tracker profile
 * printed as text.
 */
#include "gx/system/frontEnds/DebuggerFrontEnd.h"

#include <gtest/gtest.h>

#include "gx/GxGFrontEnds.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/debug/TrackerProfile.h"
#include "gx/system/debug/Window.h"
#include "gx/system/frontEnds/BitmapLogFrontEnd.h"
#include "gx/system/frontEnds/ConsoleFrontEnd.h"
#include "gx/system/frontEnds/LogFrontEnd.h"
#include "gx/system/frontEnds/WatchFrontEnd.h"
#include "gx/system/ui/GxSystemButton.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Enum.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"
#include "runtime/Registry.h"

namespace gx::system::frontEnds {

TEST(DebuggingFrontEndsTest, GxGMakesEachWithItsSettings) {
  HeadlessRunner run;
  // Fatal checks, because the expectations below dereference these pointers and a null one would
  // crash the test.
  ASSERT_TRUE(GxG::console);
  ASSERT_TRUE(GxG::log);
  ASSERT_TRUE(GxG::bitmapLog);
  ASSERT_TRUE(GxG::watch);
  ASSERT_TRUE(GxG::debugger);
  EXPECT_EQ(GxG::debugger->precision, 3);
  EXPECT_EQ(GxG::debugger->toggleKeys, (std::vector<std::string>{"GRAVEACCENT", "BACKSLASH"}));
  EXPECT_FALSE(GxG::debugger->drawDebug);
  EXPECT_FALSE(GxG::debugger->visible);
  EXPECT_TRUE(GxG::console->autoPause);
  EXPECT_FALSE(GxG::log->redirectTraces);
}

TEST(DebuggingFrontEndsTest, SettersKeepTheValueAndDispatchNothing) {
  Ref<DebuggerFrontEnd> debugger = make<DebuggerFrontEnd>();
  int calls = 0;
  auto listener = delegate([&calls] { ++calls; });
  debugger->drawDebugChanged->add(listener);
  // Sets the field by name, so the runtime's property route is held to the same rule as a direct
  // set: the value is stored and the listener's count stays 0.
  setProperty(Dynamic(debugger), "drawDebug", true);
  EXPECT_TRUE(debugger->drawDebug);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(debugger->set_visible(true));
  EXPECT_TRUE(debugger->visible);
  // The listener refers to the local `calls`, so it is taken off before that variable goes out of
  // scope.
  debugger->drawDebugChanged->removeAll();
}

// The operations that would act on the overlay do nothing; those that
// return an object return null, called directly or by name.
TEST(DebuggingFrontEndsTest, OverlayOperationsDoNothingAndReturnNull) {
  Ref<DebuggerFrontEnd> debugger = make<DebuggerFrontEnd>();
  auto icon = make<platform::BitmapData>(4, 4);
  EXPECT_FALSE(debugger->addButton(debug::ButtonAlignment::RIGHT, icon, nullptr, true, true));
  EXPECT_FALSE(debugger->track(Dynamic(icon), "icon"));
  debugger->setLayout(debug::DebuggerLayout::BIG);
  debugger->resetLayout();
  debugger->addTrackerProfile(make<debug::TrackerProfile>(debugger->getClass()));
  // Only one argument is passed here, against two in the direct call above, so the by-name route
  // must also accept a call without the label.
  EXPECT_TRUE(callMethod(Dynamic(debugger), "track", std::vector<Dynamic>{Dynamic(icon)}).isNull());
  EXPECT_TRUE(
      callMethod(Dynamic(debugger), "addButton", std::vector<Dynamic>{2, Dynamic(icon), Dynamic()})
          .isNull());

  // These calls have nothing to check but that they return, even with a null command handler. The
  // precision read at the end shows that watching the field left it at 3.
  GxG::console->addCommand({"help", "h"}, nullptr, "shows help");
  GxG::console->registerObject("debugger", Dynamic(debugger));
  GxG::watch->add(Dynamic(debugger), "precision");
  GxG::watch->addQuick("fps", 60);
  GxG::watch->addMouse();
  GxG::bitmapLog->add(icon, "icon");
  GxG::bitmapLog->clearAt(0);
  EXPECT_EQ(debugger->precision, 3);
}

TEST(DebuggingFrontEndsTest, LayoutsAndAlignmentsAreNamedEnums) {
  const EnumType* layout = Registry::instance().findEnum("gx.system.debug.DebuggerLayout");
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->constructors(),
            (std::vector<std::string>{"STANDARD", "MICRO", "BIG", "TOP", "LEFT", "RIGHT"}));
  // The position in the name list must equal the C++ enumerator's value: RIGHT is the sixth name,
  // so both are 5. Reordering one without the other breaks this.
  EXPECT_EQ(layout->indexOf("RIGHT"), static_cast<int>(debug::DebuggerLayout::RIGHT));
  const EnumType* alignment = Registry::instance().findEnum("gx.system.debug.ButtonAlignment");
  ASSERT_NE(alignment, nullptr);
  EXPECT_EQ(alignment->constructors(), (std::vector<std::string>{"LEFT", "MIDDLE", "RIGHT"}));
}

TEST(DebuggingFrontEndsTest, ATrackerProfileWritesItsListsAsADebugString) {
  HeadlessRunner run;
  auto profile = make<debug::TrackerProfile>(DebuggerFrontEnd::staticClass(),
                                             std::vector<std::string>{"precision", "visible"});
  // The list that was not passed prints as null, not as empty brackets.
  EXPECT_EQ(profile->toString(), "(variables: [precision,visible] | extensions: null)");
}

}  // namespace gx::system::frontEnds
