/*
 * Checks how trace lines are formatted, how source paths are shortened, and how the global hook
 * decides where a trace goes. The formatter is tested directly with hand-built positions, then
 * through the trace macro with standard output captured. The hook is shared by the whole process,
 * so a test that replaces it has to put the standard one back.
 */
#include "runtime/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/Dynamic.h"

namespace {

using gx::Dynamic;
using gx::Log;
using gx::PosInfos;

TEST(LogTest, TheStandardTraceLineIsFileLineValueAndParameters) {
  PosInfos at{"Main.cpp", 10, "Main", "main", {1, 2}};
  EXPECT_EQ(Log::formatOutput("text", &at), "Main.cpp:10: text,1,2");
  at.customParams = {2.5, Dynamic(), true, "x y"};
  EXPECT_EQ(Log::formatOutput(7, &at), "Main.cpp:10: 7,2.5,null,true,x y");
  at.customParams.clear();
  EXPECT_EQ(Log::formatOutput("only", &at), "Main.cpp:10: only");
  EXPECT_EQ(Log::formatOutput("no position", nullptr), "no position");
}

TEST(LogTest, ATraceStatementWritesOneLineWithItsSourcePosition) {
  testing::internal::CaptureStdout();
  // clang-format off
  const int line = __LINE__; GX_TRACE("hello", 1, 2);
  // clang-format on
  GX_TRACE(0.1 + 0.2);
  const std::string out = testing::internal::GetCapturedStdout();
  // The expected text is built from the recorded line number, so edits above the test do not break
  // it. The second trace stands two lines below the first.
  const std::string first = "runtime/LogTest.cpp:" + std::to_string(line) + ": hello,1,2\n";
  EXPECT_EQ(out.substr(0, first.size()), first);
  EXPECT_EQ(out.substr(first.size()),
            "runtime/LogTest.cpp:" + std::to_string(line + 2) + ": 0.3\n");
}

TEST(LogTest, FileNamesStartAfterTheSourceFolder) {
  EXPECT_EQ(Log::shortFileName("/home/a/kestrane/src/gx/GxG.cpp"), "gx/GxG.cpp");
  EXPECT_EQ(Log::shortFileName("/x/tests/gx/T.cpp"), "gx/T.cpp");
  // The folder name must match whole, so "mysrc" does not count and the path stays as it is. In
  // the next case the last matching folder wins.
  EXPECT_EQ(Log::shortFileName("/x/mysrc/a.cpp"), "/x/mysrc/a.cpp");
  EXPECT_EQ(Log::shortFileName("src/tests/src/a.cpp"), "a.cpp");
  EXPECT_EQ(Log::shortFileName("a.cpp"), "a.cpp");
}

TEST(LogTest, TheHookCanBeReplacedAndSilenced) {
  std::string seen;
  // The hook refers to the local string, so it must be replaced before this test returns.
  Log::hook = [&seen](const Dynamic& v, const PosInfos* p) {
    seen = v.toString() + "@" + (p ? p->methodName : "");
  };
  GX_TRACE("x");
  // gtest puts the body of a test in a method called TestBody, which is the name the macro
  // records.
  EXPECT_EQ(seen, "x@TestBody");
  Log::hook = nullptr;
  testing::internal::CaptureStdout();
  GX_TRACE("y");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // Reached even after a failed check above, because EXPECT macros do not return. An ASSERT would
  // leave later tests with a silent hook.
  Log::hook = &Log::standardTrace;
}

}  // namespace
