#include "gx/util/GxSave.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "gx/util/SaveTestTypes.h"
#include "platform/SharedObject.h"
#include "runtime/Dynamic.h"
#include "runtime/Function.h"
#include "runtime/Make.h"
#include "runtime/Record.h"

namespace {

namespace fs = std::filesystem;
using gx::Dynamic;
using gx::util::GxSave;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void spill(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

class GxSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int n = 0;
    dir = fs::temp_directory_path() /
          ("kestrane-gxsave-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::create_directories(dir);
    platform::SharedObject::setStorageDirectory(dir.string());
    save = gx::make<GxSave>();
  }
  void TearDown() override {
    platform::SharedObject::setStorageDirectory("");
    fs::remove_all(dir);
  }
  fs::path slot(const std::string& name) const { return dir.string() + "//" + name + ".sol"; }
  // The line a slot file that cannot be read gives.
  std::string unreadable(const std::string& name, const std::string& reason) const {
    return "The save file could not be read, so the progress and settings kept in it start "
           "again. The old file was kept as " +
           (dir / (name + ".sol.bad")).string() + ". Technical reason: " + reason + "\n";
  }

  fs::path dir;
  gx::Ref<GxSave> save;
};

TEST_F(GxSaveTest, NewSlotStartsEmptyAndCloseWritesItThenUnbinds) {
  ASSERT_TRUE(save->bind("fresh"));
  EXPECT_EQ(save->name, "fresh");
  ASSERT_TRUE(save->data.isRecord());
  EXPECT_TRUE(save->data.asRecord()->fields().empty());
  EXPECT_FALSE(fs::exists(slot("fresh")));

  int calls = 0;
  bool told = false;
  EXPECT_TRUE(save->close(0, gx::delegate([&](bool ok) {
                            ++calls;
                            told = ok;
                          })));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(told);
  EXPECT_EQ(slurp(slot("fresh")), "og");
  EXPECT_TRUE(save->data.isNull());
  EXPECT_EQ(save->name, "");
  EXPECT_FALSE(save->flush());
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir), {}).size(), 1u);  // no temporary
}

TEST_F(GxSaveTest, DataWrittenByFlushIsThereAtTheNextBind) {
  ASSERT_TRUE(save->bind("game"));
  save->data.set("total", 12);
  save->data.set("name", "Zoe");
  EXPECT_TRUE(save->flush());
  EXPECT_EQ(save->name, "game");  // flush keeps the binding
  save->data.set("total", 13);
  EXPECT_TRUE(save->close());

  auto other = gx::make<GxSave>();
  ASSERT_TRUE(other->bind("game"));
  EXPECT_EQ(other->data.get("total").toInt(), 13);
  EXPECT_EQ(other->data.get("name").asString(), "Zoe");
}

TEST_F(GxSaveTest, EngineSlotFile) {
  spill(slot("gx"), "oy6:volumed0.5y4:mutefg");
  ASSERT_TRUE(save->bind("gx"));
  EXPECT_EQ(save->data.get("volume").toFloat(), 0.5);
  EXPECT_FALSE(save->data.get("mute").toBool());
}

TEST_F(GxSaveTest, BindingAnotherSlotDropsTheFirstUnwritten) {
  ASSERT_TRUE(save->bind("first"));
  save->data.set("x", 1);
  ASSERT_TRUE(save->bind("second"));
  EXPECT_FALSE(save->data.get("x").toBool());
  EXPECT_TRUE(save->close());
  EXPECT_FALSE(fs::exists(slot("first")));
  EXPECT_TRUE(fs::exists(slot("second")));
}

TEST_F(GxSaveTest, UnboundCallsDoNothing) {
  bool called = false;
  auto cb = gx::delegate([&](bool) { called = true; });
  EXPECT_FALSE(save->flush(0, cb));
  EXPECT_FALSE(save->erase());
  EXPECT_FALSE(save->close(0, cb));
  EXPECT_FALSE(called);
  // The close request does not outlive the next bind.
  ASSERT_TRUE(save->bind("later"));
  EXPECT_TRUE(save->flush());
  EXPECT_EQ(save->name, "later");
}

TEST_F(GxSaveTest, EraseDeletesTheFileAndALaterFlushWritesOnlyNewData) {
  ASSERT_TRUE(save->bind("slot"));
  save->data.set("old", true);
  ASSERT_TRUE(save->flush());
  EXPECT_TRUE(save->erase());
  EXPECT_FALSE(fs::exists(slot("slot")));
  EXPECT_TRUE(save->data.asRecord()->fields().empty());
  save->data.set("new", 1);
  ASSERT_TRUE(save->flush());
  EXPECT_EQ(slurp(slot("slot")), "oy3:newi1g");
}

TEST_F(GxSaveTest, NamesThatWouldLeaveTheFolderAreRefused) {
  for (const std::string& name : {std::string(), std::string("../escape"), std::string("a/b"),
                                  std::string("a\\b"), std::string(".."), std::string("a\0b", 3)}) {
    EXPECT_FALSE(save->bind(name)) << name;
    EXPECT_TRUE(save->data.isNull());
    EXPECT_EQ(save->name, "");
  }
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.sol"));
}

TEST_F(GxSaveTest, AFailedWriteReportsErrorAndKeepsTheOldFile) {
  ASSERT_TRUE(save->bind("slot"));
  save->data.set("a", 1);
  ASSERT_TRUE(save->flush());
  save->data.set("f", Dynamic(gx::makeFunction([](gx::Args) { return Dynamic(); })));
  bool told = true;
  EXPECT_FALSE(save->close(0, gx::delegate([&](bool ok) { told = ok; })));
  EXPECT_FALSE(told);
  EXPECT_EQ(save->name, "");  // the write ran, so the close unbinds
  EXPECT_EQ(slurp(slot("slot")), "oy1:ai1g");
}

// The file-level story of a damaged slot: nothing of it is lost, and the slot
// works again at once.
TEST_F(GxSaveTest, DamagedFileIsKeptAndTheSlotStartsEmpty) {
  ASSERT_TRUE(save->bind("quelbrand"));
  save->data.set("total", 40);
  ASSERT_TRUE(save->close());
  std::string damaged(1, '\0');
  damaged += slurp(slot("quelbrand"));
  spill(slot("quelbrand"), damaged);

  // Said in the player's words, where the old file went, and the reader's
  // reason last, its raw byte escaped.
  testing::internal::CaptureStdout();
  ASSERT_TRUE(save->bind("quelbrand"));
  std::string trace = testing::internal::GetCapturedStdout();
  EXPECT_EQ(trace, unreadable("quelbrand", "Invalid char \\x00 at position 0"));
  EXPECT_TRUE(save->data.asRecord()->fields().empty());
  EXPECT_EQ(slurp(slot("quelbrand") += ".bad"), damaged);

  save->data.set("total", 1);
  ASSERT_TRUE(save->close());
  ASSERT_TRUE(save->bind("quelbrand"));
  EXPECT_EQ(save->data.get("total").toInt(), 1);
  EXPECT_EQ(slurp(slot("quelbrand") += ".bad"), damaged);
}

// An empty file is no slot any write leaves: it is damage, kept aside and
// told once, never read as a fresh slot whose next save would bury it.
TEST_F(GxSaveTest, AnEmptyFileIsKeptAsideAndToldOnce) {
  spill(slot("quelbrand"), "");
  testing::internal::CaptureStdout();
  ASSERT_TRUE(save->bind("quelbrand"));
  save->data.set("total", 2);
  ASSERT_TRUE(save->close());
  ASSERT_TRUE(save->bind("quelbrand"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), unreadable("quelbrand", "the file is empty"));
  EXPECT_EQ(save->data.get("total").toInt(), 2);
  ASSERT_TRUE(fs::exists(slot("quelbrand") += ".bad"));
  EXPECT_EQ(fs::file_size(slot("quelbrand") += ".bad"), 0u);
}

TEST_F(GxSaveTest, AFileThatHoldsNoObjectCountsAsDamaged) {
  spill(slot("odd"), "i5");
  testing::internal::CaptureStdout();
  ASSERT_TRUE(save->bind("odd"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), unreadable("odd", "Invalid object"));
  EXPECT_TRUE(save->data.isRecord());
  EXPECT_TRUE(fs::exists(slot("odd") += ".bad"));
}

TEST_F(GxSaveTest, ReachableByName) {
  Dynamic s(save);
  EXPECT_TRUE(gx::callMethod(s, "bind", std::vector<Dynamic>{"byname"}).toBool());
  EXPECT_TRUE(gx::getField(s, "data").isRecord());
  EXPECT_TRUE(gx::callMethod(s, "close").toBool());
  EXPECT_TRUE(fs::exists(slot("byname")));

  savetest::registerTypes();
  spill(slot("byname"), "oy4:gamecy14:test.save.Basey5:leveli2gg");
  std::vector<const gx::Class*> classes{savetest::Base::staticClass()};
  EXPECT_TRUE(
      gx::callMethod(s, "bind",
                     std::vector<Dynamic>{"byname", gx::Convert<decltype(classes)>::to(classes)})
          .toBool());
  EXPECT_EQ(gx::getField(gx::getField(gx::getField(s, "data"), "game"), "level").toInt(), 2);
}

// The data of a slot is a record, which may hold instances of the classes its
// user lists; anything else, at the top or inside, leaves the slot empty and
// keeps the file, as for a damaged one.
TEST_F(GxSaveTest, ASlotHoldsOnlyRecordsAndTheClassesItsUserLists) {
  savetest::registerTypes();
  const std::string derived =
      "cy17:test.save.Derivedy5:leveli3y5:extraoy1:awy15:test.save.Colory4:Blue:0gg";
  const std::string record = "oy4:game" + derived + "g";
  spill(slot("game"), record);
  ASSERT_TRUE(save->bind("game", {savetest::Derived::staticClass()}, {savetest::colorEnum()}));
  auto* d = dynamic_cast<savetest::Derived*>(save->data.get("game").asObject());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->level, 3);
  EXPECT_EQ(d->extra.get("a").asEnum()->constructorName(), "Blue");
  ASSERT_TRUE(save->close());
  EXPECT_EQ(slurp(slot("game")).substr(0, 30), "oy4:gamecy17:test.save.Derived");

  const std::pair<std::string, std::string> refused[] = {
      {record, "Class not found test.save.Derived"},  // the engine lists nothing
      {"oy1:acy14:gx.util.GxSavegg", "Class not found gx.util.GxSave"},
      {"bh", "Invalid object"},
      {"Ay14:test.save.Base", "Class not found test.save.Base"},
      {"ai1h", "Invalid object"},
  };
  for (const auto& [text, message] : refused) {
    fs::remove(slot("game") += ".bad");
    spill(slot("game"), text);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(save->bind("game"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), unreadable("game", message));
    EXPECT_TRUE(save->data.asRecord()->fields().empty()) << text;
    EXPECT_EQ(slurp(slot("game") += ".bad"), text);
  }
}

// An instance of a listed class in the record's place once passed as slot
// data: every later save kept that shape and dropped whatever was added to
// the record, run after run, without a word.
TEST_F(GxSaveTest, AnInstanceInTheRecordsPlaceIsSetAsideAndSavingWorksAfterwards) {
  savetest::registerTypes();
  const std::string instance = "cy14:test.save.Basey5:leveli2g";
  spill(slot("game"), instance);
  const std::vector<const gx::Class*> listed{savetest::Base::staticClass()};
  testing::internal::CaptureStdout();
  ASSERT_TRUE(save->bind("game", listed));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), unreadable("game", "Invalid object"));
  ASSERT_TRUE(save->data.isRecord());
  EXPECT_EQ(slurp(slot("game") += ".bad"), instance);
  save->data.set("total", 4);
  ASSERT_TRUE(save->close());
  ASSERT_TRUE(save->bind("game", listed));
  EXPECT_EQ(save->data.get("total").toInt(), 4);
}

// A slot that cannot be written or opened says so once, with the cause; the
// caller sees false. The same failure again adds no line until a save works.
TEST_F(GxSaveTest, FailedSavesAreLoggedOnceWithTheirCause) {
  ASSERT_TRUE(save->bind("slot"));
  // A folder that cannot be written: read-only, or, for a user whom
  // permissions do not bind, the system's own folder of that kind.
  const fs::path locked = dir / "locked";
  fs::create_directories(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  fs::path folder = locked;
  if (std::ofstream(locked / "probe")) folder = "/sys";
  if (std::ofstream(folder / "probe")) GTEST_SKIP() << "no folder here refuses writes";
  platform::SharedObject::setStorageDirectory(folder.string());
  ASSERT_TRUE(save->bind("slot"));
  const std::string line = "Could not save the slot slot: Cannot write " + folder.string() +
                           "//slot.sol: " + std::generic_category().message(EACCES) + "\n";
  testing::internal::CaptureStdout();
  EXPECT_FALSE(save->flush());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), line);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(save->close());
  ASSERT_TRUE(save->bind("slot"));
  EXPECT_FALSE(save->close());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  // A slot that is a folder cannot be opened: a failure of its own.
  platform::SharedObject::setStorageDirectory(dir.string());
  fs::create_directory(slot("folder"));
  testing::internal::CaptureStdout();
  EXPECT_FALSE(save->bind("folder"));
  EXPECT_FALSE(save->bind("folder"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Could not open the save slot folder: Cannot open " + slot("folder").string() +
                ": not a file\n");

  // After a good save the same failure is news again.
  ASSERT_TRUE(save->bind("slot"));
  ASSERT_TRUE(save->close());
  platform::SharedObject::setStorageDirectory(folder.string());
  ASSERT_TRUE(save->bind("slot"));
  testing::internal::CaptureStdout();
  EXPECT_FALSE(save->flush());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), line);
  platform::SharedObject::setStorageDirectory(dir.string());
  fs::permissions(locked, fs::perms::owner_all);
}

// A hand-made engine slot that once overflowed the stack at every start: the
// slot starts empty, the file is kept aside, and the next start is clean.
TEST_F(GxSaveTest, AHostileEngineSlotDoesNotStopTheStart) {
  for (char code : {'A', 'B', 'x', 'a'}) {
    fs::remove(slot("gx") += ".bad");
    spill(slot("gx"), std::string(17000, code));
    testing::internal::CaptureStdout();
    ASSERT_TRUE(save->bind("gx"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), unreadable("gx", "Nesting too deep"));
    EXPECT_TRUE(save->data.asRecord()->fields().empty());
    EXPECT_FALSE(fs::exists(slot("gx")));
    ASSERT_TRUE(save->bind("gx"));
  }
}

}  // namespace
