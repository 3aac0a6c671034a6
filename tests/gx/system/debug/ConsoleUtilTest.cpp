/*
 * Checks the console's helpers for parsing, calling, finding commands, listing fields and
 * resolving dotted paths. Failures that the helpers report instead of throwing go to GxG::log, so
 * the fixture puts a recording log there and the tests read its lists afterwards. Resolving gives
 * a record with the object reached and the name of the variable still to be read on it, or null
 * when the walk fails. The last test reaches the same helpers by name through the registry.
 */
#include "gx/system/debug/ConsoleUtil.h"

#include <gtest/gtest.h>

#include "gx/GxGFrontEnds.h"
#include "gx/system/debug/LogStyle.h"
#include "gx/system/frontEnds/LogFrontEnd.h"
#include "gx/util/GxPoint.h"
#include "gx/util/GxRect.h"
#include "runtime/Array.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"
#include "runtime/Registry.h"

namespace gx::system::debug {

namespace {

// Stands in as GxG::log to keep what the utilities report.
struct KeepingLog : frontEnds::LogFrontEnd {
  void error(const Dynamic& data) override { errors.push_back(data.toString()); }
  // The style is kept as a raw pointer because it is only compared for identity, never followed or
  // owned.
  void advanced(const Dynamic& data, const Ref<LogStyle>& style, bool) override {
    entries.push_back(data.toString());
    styles.push_back(style.get());
  }
  std::vector<std::string> errors;
  std::vector<std::string> entries;
  std::vector<const LogStyle*> styles;
};

// Swaps the global log for a recording one during each test and puts the former one back, so that
// later tests don't log into this one.
class ConsoleUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = GxG::log;
    log = make<KeepingLog>();
    GxG::log = log;
  }
  void TearDown() override { GxG::log = saved; }

  // The same object as GxG::log, held by its own type so that tests can reach the recorded lists.
  Ref<KeepingLog> log;
  Ref<frontEnds::LogFrontEnd> saved;
};

// Makes a function of the given arity that appends a copy of its arguments to calls, one row per
// call. It captures calls by reference, so the vector must outlive the function.
Ref<Function> recorder(std::vector<std::vector<Dynamic>>& calls, int arity) {
  return make<Function>(
      [&calls](Args a) {
        calls.emplace_back(a.begin(), a.end());
        return Dynamic();
      },
      arity);
}

std::string nameOf(const Dynamic& resolved) {
  return getProperty(resolved, "variableName").toString();
}

}  // namespace

TEST_F(ConsoleUtilTest, ParseBoolIsExact) {
  // The optional keeps a parsed false apart from text that is no boolean; case and spaces count.
  EXPECT_EQ(ConsoleUtil::parseBool("true"), true);
  EXPECT_EQ(ConsoleUtil::parseBool("false"), false);
  EXPECT_EQ(ConsoleUtil::parseBool("True"), std::nullopt);
  EXPECT_EQ(ConsoleUtil::parseBool(" true"), std::nullopt);
  EXPECT_EQ(ConsoleUtil::parseBool(""), std::nullopt);
}

TEST_F(ConsoleUtilTest, CallFunctionForgivesSurplusArgumentsOnly) {
  std::vector<std::vector<Dynamic>> calls;
  EXPECT_TRUE(ConsoleUtil::callFunction(Dynamic(recorder(calls, 1)), {1, 2}));
  // One row only: the first attempt with two arguments is refused before the body runs, and the
  // second passes just the 1.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (std::vector<Dynamic>{1})) << "called again with as many as it takes";

  calls.clear();
  EXPECT_TRUE(ConsoleUtil::callFunction(Dynamic(recorder(calls, 2)), {1, 2}));
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_TRUE(log->errors.empty());

  calls.clear();
  // Too few arguments can't be mended by dropping some, so the result is false, the body never
  // runs and the mismatch goes to the log instead of being thrown.
  EXPECT_FALSE(ConsoleUtil::callFunction(Dynamic(recorder(calls, 2)), {1}));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(log->errors,
            (std::vector<std::string>{"Invalid number or parameters: 2 expected, 1 passed"}));

  // Other errors pass on unchanged.
  Ref<Function> failing = make<Function>([](Args) -> Dynamic { throw Error("broken"); }, 0);
  EXPECT_THROW(ConsoleUtil::callFunction(Dynamic(failing), {}), Error);
  EXPECT_THROW(ConsoleUtil::callFunction(Dynamic(5), {}), Error) << "not callable";
}

TEST_F(ConsoleUtilTest, FindCommandMatchesAnyAliasOfRecordsInOrder) {
  auto command = [](std::vector<Dynamic> aliases) {
    auto r = make<Record>();
    r->set("aliases", Dynamic(make<Array>(std::move(aliases))));
    return Dynamic(r);
  };
  // Both commands share the alias "h", which makes the order of the list decide.
  const Dynamic help = command({"help", "h"});
  const Dynamic hide = command({"hide", "h"});
  const std::vector<Dynamic> commands{help, hide};
  EXPECT_TRUE(ConsoleUtil::findCommand("h", commands) == help) << "the first that has it";
  EXPECT_TRUE(ConsoleUtil::findCommand("hide", commands) == hide);
  // Aliases match by exact case, and no match gives null rather than an error.
  EXPECT_TRUE(ConsoleUtil::findCommand("HIDE", commands).isNull());
  EXPECT_TRUE(ConsoleUtil::findCommand("x", {}).isNull());
}

TEST_F(ConsoleUtilTest, InstanceFieldsStripTheAncestorsAboveTheGivenDepth) {
  // GxRect <- (nothing registered above): a class without a base keeps all.
  const Class* rect = util::GxRect::staticClass();
  const std::vector<std::string> all = rect->fieldNames();
  // With no registered ancestor there is nothing to strip, so the depth makes no difference,
  // negative or beyond the chain.
  for (int n : {-1, 0, 1, 5}) EXPECT_EQ(ConsoleUtil::getInstanceFieldsAdvanced(rect, n), all);

  // GxVector <- GxPoint: n = 0 leaves what the vector adds.
  const Class* point = util::GxPoint::staticClass();
  const Class* vector = Registry::instance().findClass("gx.util.GxVector");
  ASSERT_NE(vector, nullptr);
  ASSERT_EQ(vector->base(), point);
  // The expected list is derived instead of written out: fieldNames includes inherited names, so
  // each of the point's names is found in the vector's list and removed, leaving the order of the
  // rest.
  std::vector<std::string> own = vector->fieldNames();
  for (const std::string& f : point->fieldNames()) own.erase(std::find(own.begin(), own.end(), f));
  EXPECT_EQ(ConsoleUtil::getInstanceFieldsAdvanced(vector), own);
  // A depth of 1 keeps the fields of GxPoint too, and a negative depth strips nothing.
  EXPECT_EQ(ConsoleUtil::getInstanceFieldsAdvanced(vector, 1), vector->fieldNames());
  EXPECT_EQ(ConsoleUtil::getInstanceFieldsAdvanced(vector, -3), vector->fieldNames());
}

TEST_F(ConsoleUtilTest, ResolvesDottedPathsThroughFieldReads) {
  auto inner = make<Record>();
  inner->set("point", Dynamic(make<util::GxPoint>(3, 4)));
  auto outer = make<Record>();
  outer->set("inner", Dynamic(inner));

  // Without a dot: the start and the whole path, the start not looked at.
  Dynamic r = ConsoleUtil::resolveObjectAndVariable("x", Dynamic(7));
  EXPECT_EQ(getProperty(r, "object").toInt(), 7);
  EXPECT_EQ(nameOf(r), "x");

  r = ConsoleUtil::resolveObjectAndVariable("inner.point.x", Dynamic(outer));
  // The walk reads "inner" and then "point" and stops before the last part, so the object is the
  // point itself, by identity, and "x" is left unread.
  EXPECT_EQ(getProperty(r, "object").asObject(), inner->get("point").asObject());
  EXPECT_EQ(nameOf(r), "x");

  // Statics resolve from a class value.
  r = ConsoleUtil::resolveObjectAndVariable("NORMAL.prefix", Dynamic(LogStyle::staticClass()));
  EXPECT_EQ(getProperty(r, "object").asObject(), LogStyle::NORMAL.get());

  // A missing record field reads as null and the walk goes on with it; a
  // field read from null is an error.
  r = ConsoleUtil::resolveObjectAndVariable("nothing.y", Dynamic(outer));
  // A record with a null object is a successful result; a failed walk returns null in place of the
  // record. The two must stay distinct.
  ASSERT_FALSE(r.isNull());
  EXPECT_TRUE(getProperty(r, "object").isNull());
  // Checked before the failing walks, since the list compared at the end must hold their three
  // messages alone, in call order.
  EXPECT_TRUE(log->errors.empty());
  EXPECT_TRUE(ConsoleUtil::resolveObjectAndVariable("inner.point.z.w", Dynamic(outer)).isNull());
  EXPECT_TRUE(ConsoleUtil::resolveObjectAndVariable("a.b", Dynamic()).isNull());
  // The number 5 as a start fails like null does, and its message also names 'null', not 5.
  EXPECT_TRUE(ConsoleUtil::resolveObjectAndVariable("a.b", Dynamic(5)).isNull());
  EXPECT_EQ(log->errors, (std::vector<std::string>{"'GxPoint' does not have a field 'z'",
                                                   "'null' is not a valid Object",
                                                   "'null' is not a valid Object"}));
}

TEST_F(ConsoleUtilTest, ResolvesFromANamedObject) {
  auto objects = make<StringMap>();
  auto point = make<util::GxPoint>();
  objects->set("player", Dynamic(point));
  // The part before the first dot picks an entry of the map, and the rest is resolved from that
  // entry.
  Dynamic r = ConsoleUtil::resolveObjectAndVariableFromMap("player.x", objects);
  EXPECT_EQ(getProperty(r, "object").asObject(), point.get());
  EXPECT_EQ(nameOf(r), "x");
  r = ConsoleUtil::resolveObjectAndVariableFromMap("player", objects);
  EXPECT_EQ(getProperty(r, "object").asObject(), point.get());
  // A bare name leaves no variable to read, so the name is empty and the object is the entry
  // itself.
  EXPECT_EQ(nameOf(r), "");
  r = ConsoleUtil::resolveObjectAndVariableFromMap("ghost.x", objects);
  // An unknown name isn't a failure here: the record comes back with a null object.
  EXPECT_TRUE(getProperty(r, "object").isNull());
}

TEST_F(ConsoleUtilTest, LogHandsTheValueToTheConsoleStyle) {
  ConsoleUtil::log("hi");
  EXPECT_EQ(log->entries, (std::vector<std::string>{"[hi]"}));
  // Compared by pointer, so it must be the shared CONSOLE style and not an equal copy.
  EXPECT_EQ(log->styles, (std::vector<const LogStyle*>{LogStyle::CONSOLE.get()}));
}

TEST_F(ConsoleUtilTest, TheUtilitiesAreStaticFunctionsByName) {
  const Class* util = Registry::instance().findClass("gx.system.debug.ConsoleUtil");
  ASSERT_NE(util, nullptr);
  // The whole list is compared, in alphabetical order, so a helper registered later has to be
  // added here at its place.
  EXPECT_EQ(util->staticMethodNames(),
            (std::vector<std::string>{"callFunction", "findCommand", "getInstanceFieldsAdvanced",
                                      "log", "parseBool", "resolveObjectAndVariable",
                                      "resolveObjectAndVariableFromMap"}));
  EXPECT_FALSE(util->canCreate());
  EXPECT_EQ(util->callStatic("parseBool", std::vector<Dynamic>{"false"}).toBool(), false);
  // Called by name, the empty optional arrives as a null value.
  EXPECT_TRUE(util->callStatic("parseBool", std::vector<Dynamic>{"no"}).isNull());
}

}  // namespace gx::system::debug
