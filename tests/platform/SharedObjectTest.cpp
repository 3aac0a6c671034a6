#include "platform/SharedObject.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

namespace fs = std::filesystem;
using platform::SharedObject;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Data is a record {text}; a text starting "bad" cannot be read.
SharedObject::Codec textCodec() {
  SharedObject::Codec c;
  c.read = [](const std::string& t) -> gx::Dynamic {
    if (t.rfind("bad", 0) == 0) throw gx::Error("unreadable " + t);
    return gx::Dynamic(gx::make<gx::Record>(
        std::initializer_list<std::pair<std::string, gx::Dynamic>>{{"text", t}}));
  };
  c.write = [](const gx::Dynamic& d) {
    if (d.get("fail").toBool()) throw gx::Error("cannot");
    return d.get("text").toString();
  };
  return c;
}

class SharedObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int n = 0;
    dir = fs::temp_directory_path() /
          ("kestrane-store-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    SharedObject::setStorageDirectory((dir / "saves").string());  // made at the first write
  }
  void TearDown() override {
    SharedObject::setStorageDirectory("");
    fs::remove_all(dir);
  }
  fs::path file(const std::string& name) const { return dir / "saves" / (name + ".sol"); }
  std::vector<std::string> listing() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir / "saves"))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  gx::Ref<SharedObject> open(const std::string& name) {
    return SharedObject::getLocal(name, textCodec());
  }

  fs::path dir;
};

TEST_F(SharedObjectTest, WritesOneFilePerSlotAndReadsItBack) {
  auto so = open("slot");
  EXPECT_EQ(so->path(), (dir / "saves").string() + "//slot.sol");
  ASSERT_TRUE(so->data.isRecord());
  EXPECT_FALSE(so->data.get("text").toBool());
  so->data.set("text", "hello");
  EXPECT_EQ(so->flush(), platform::SharedObjectFlushStatus::FLUSHED);
  EXPECT_EQ(slurp(file("slot")), "hello");
  EXPECT_EQ(listing(), std::vector<std::string>{"slot.sol"});  // the temporary is gone

  so->data.set("text", "again");
  so->flush();
  EXPECT_EQ(open("slot")->data.get("text").asString(), "again");

  so->clear();
  EXPECT_FALSE(fs::exists(file("slot")));
  so->clear();  // nothing to delete
  EXPECT_TRUE(open("slot")->data.asRecord()->fields().empty());
}

TEST_F(SharedObjectTest, AFailedWriteLeavesThePreviousFile) {
  auto so = open("slot");
  so->data.set("text", "good");
  so->flush();
  so->data.set("fail", true);
  EXPECT_THROW(so->flush(), gx::Error);
  EXPECT_EQ(slurp(file("slot")), "good");
  EXPECT_EQ(listing(), std::vector<std::string>{"slot.sol"});
}

TEST_F(SharedObjectTest, UnreadableFilesAreMovedAsideNeverOverwritten) {
  fs::create_directories(dir / "saves");
  std::ofstream(file("slot")) << "bad one";
  testing::internal::CaptureStdout();
  auto so = open("slot");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "The save file could not be read, so the progress and settings kept in it start "
            "again. The old file was kept as " +
                (dir / "saves" / "slot.sol.bad").string() +
                ". Technical reason: unreadable bad one\n");
  EXPECT_TRUE(so->data.asRecord()->fields().empty());
  std::ofstream(file("slot")) << "bad two";
  testing::internal::CaptureStdout();
  open("slot");
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(listing(), (std::vector<std::string>{"slot.sol.bad", "slot.sol.bad2"}));
  EXPECT_EQ(slurp(dir / "saves" / "slot.sol.bad"), "bad one");
  EXPECT_EQ(slurp(dir / "saves" / "slot.sol.bad2"), "bad two");
}

// No write ever leaves an empty file, so one is damage: kept aside and told,
// once, as any unreadable file; the reason's raw bytes are escaped. A slot
// with no file at all starts empty without a word.
TEST_F(SharedObjectTest, AnEmptyFileIsDamageAndRawBytesInTheReasonAreEscaped) {
  fs::create_directories(dir / "saves");
  std::ofstream(file("empty")).flush();
  testing::internal::CaptureStdout();
  auto so = open("empty");
  open("empty");  // the next opening finds no file and says nothing
  open("never");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "The save file could not be read, so the progress and settings kept in it start "
            "again. The old file was kept as " +
                (dir / "saves" / "empty.sol.bad").string() +
                ". Technical reason: the file is empty\n");
  EXPECT_TRUE(so->data.asRecord()->fields().empty());
  EXPECT_TRUE(fs::exists(dir / "saves" / "empty.sol.bad"));
  EXPECT_FALSE(fs::exists(file("empty")));

  std::ofstream(file("raw"), std::ios::binary) << "bad\x01\xC3\xA9\x7F\\ok";
  testing::internal::CaptureStdout();
  open("raw");
  const std::string line = testing::internal::GetCapturedStdout();
  EXPECT_NE(line.find("Technical reason: unreadable bad\\x01\\xC3\\xA9\\x7F\\ok\n"),
            std::string::npos)
      << line;
}

// The temporary file is one of this process's own, made where nothing is:
// whatever sits at a name it would take (a link to another file, a dangling
// link, a folder, a stale file) is left as it is and the next name is taken.
TEST_F(SharedObjectTest, TheTemporaryFileNeverFollowsLinksAndIsNeverBlocked) {
  const fs::path saves = dir / "saves";
  fs::create_directories(saves);
  std::ofstream(dir / "victim") << "precious";
  const std::string stem = "slot.sol." + std::to_string(::getpid()) + ".";
  fs::create_directory(saves / "slot.sol.tmp");  // where every writer once wrote
  fs::create_symlink(dir / "victim", saves / (stem + "0.tmp"));
  fs::create_directory(saves / (stem + "1.tmp"));
  fs::create_symlink(dir / "made", saves / (stem + "2.tmp"));
  std::ofstream(saves / (stem + "3.tmp")) << "stale";

  auto so = open("slot");
  for (const char* text : {"first", "second"}) {
    so->data.set("text", text);
    EXPECT_EQ(so->flush(), platform::SharedObjectFlushStatus::FLUSHED);
    EXPECT_EQ(slurp(file("slot")), text);
  }
  EXPECT_EQ(slurp(dir / "victim"), "precious");
  EXPECT_FALSE(fs::exists(dir / "made"));
  EXPECT_TRUE(fs::is_symlink(saves / (stem + "0.tmp")));
  EXPECT_EQ(slurp(saves / (stem + "3.tmp")), "stale");
  EXPECT_EQ(listing(), (std::vector<std::string>{"slot.sol", stem + "0.tmp", stem + "1.tmp",
                                                 stem + "2.tmp", stem + "3.tmp", "slot.sol.tmp"}));
}

// A slot file that is a link is replaced by the new file; its target is not
// written.
TEST_F(SharedObjectTest, ALinkAtTheSlotIsReplacedNotFollowed) {
  fs::create_directories(dir / "saves");
  std::ofstream(dir / "victim") << "precious";
  fs::create_symlink(dir / "victim", file("slot"));
  testing::internal::CaptureStdout();
  auto so = open("slot");  // "precious" is no slot text
  testing::internal::GetCapturedStdout();
  so->data.set("text", "mine");
  so->flush();
  EXPECT_FALSE(fs::is_symlink(file("slot")));
  EXPECT_EQ(slurp(file("slot")), "mine");
  EXPECT_EQ(slurp(dir / "victim"), "precious");
}

TEST_F(SharedObjectTest, TextsTooLargeToReadBackAreNotWritten) {
  auto so =
      SharedObject::getLocal("slot", {textCodec().read, [](const gx::Dynamic&) {
                                        return std::string(SharedObject::MAX_FILE_SIZE + 1, 'x');
                                      }});
  EXPECT_THROW(so->flush(), gx::Error);
  EXPECT_FALSE(fs::exists(file("slot")));
}

TEST_F(SharedObjectTest, UnusableNamesAndFoldersFail) {
  for (const std::string& name : {std::string(), std::string("a/b"), std::string("a\\b"),
                                  std::string("..x"), std::string("a\0b", 3)})
    EXPECT_THROW(open(name), gx::Error) << name;
  EXPECT_TRUE(SharedObject::isValidName("quelbrand"));
  EXPECT_TRUE(SharedObject::isValidName("a.b"));

  fs::create_directories(dir);
  std::ofstream(dir / "plain") << "x";
  SharedObject::setStorageDirectory((dir / "plain").string());
  auto so = open("slot");  // nothing to read there; the write is what fails
  EXPECT_THROW(so->flush(), gx::Error);
}

// A process that has ended: its id names no process (until the system gives
// it out again, which it does not do at once).
pid_t goneProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// A kill during a write leaves the temporary file behind; the next opening
// of the slot removes those of processes that are gone, and nothing else.
TEST_F(SharedObjectTest, StaleTemporaryFilesOfTheSlotAreRemovedWhenItIsOpened) {
  const fs::path saves = dir / "saves";
  fs::create_directories(saves);
  const std::string gone = std::to_string(goneProcess());
  const std::string mine = std::to_string(::getpid());
  for (const std::string& name :
       {"slot.sol." + gone + ".0.tmp", "slot.sol." + gone + ".7.tmp", "slot.sol." + mine + ".0.tmp",
        "other.sol." + gone + ".0.tmp", "slot.sol." + gone + ".x.tmp", "slot.sol." + gone + ".tmp",
        std::string("slot.sol.1.0.tmp"), "slot.sol." + gone + ".0.tmp.keep"})
    std::ofstream(saves / name) << "partial";
  fs::create_symlink(dir / "elsewhere", saves / ("slot.sol." + gone + ".1.tmp"));
  fs::create_directory(saves / ("slot.sol." + gone + ".2.tmp"));
  std::ofstream(saves / "slot.sol") << "kept";

  EXPECT_EQ(open("slot")->data.get("text").asString(), "kept");
  // Process 1 is never gone; a folder is never a writer's.
  std::vector<std::string> kept = {
      "other.sol." + gone + ".0.tmp",     "slot.sol",
      "slot.sol." + gone + ".0.tmp.keep", "slot.sol." + gone + ".2.tmp",
      "slot.sol." + gone + ".tmp",        "slot.sol." + gone + ".x.tmp",
      "slot.sol." + mine + ".0.tmp",      "slot.sol.1.0.tmp"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(listing(), kept);
}

// Whatever stands in the slot's place and is no file cannot be a slot (a
// pipe would make the read wait for ever); the error says what went wrong.
TEST_F(SharedObjectTest, ASlotThatIsNoFileCannotBeOpened) {
  const fs::path saves = dir / "saves";
  fs::create_directories(saves);
  fs::create_directory(file("folder"));
  ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", file("device"));
  for (const char* name : {"folder", "pipe", "device"}) {
    try {
      open(name);
      ADD_FAILURE() << name << " opened";
    } catch (const gx::Error& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot open " + (dir / "saves").string() + "//" + name + ".sol: not a file");
    }
  }
}

// The cause of a failed write is part of its error.
TEST_F(SharedObjectTest, AFailedWriteSaysWhy) {
  fs::create_directories(dir);
  std::ofstream(dir / "plain") << "x";
  SharedObject::setStorageDirectory((dir / "plain").string());
  auto so = open("slot");
  try {
    so->flush();
    ADD_FAILURE() << "written";
  } catch (const gx::Error& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create " + (dir / "plain").string() + ": " +
                                         std::generic_category().message(ENOTDIR));
  }
}

TEST_F(SharedObjectTest, StorageDirectoryComesFromTheOverrideThenTheEnvironment) {
  SharedObject::setStorageDirectory("");
  ::setenv("KESTRANE_SAVE_DIR", (dir / "env").c_str(), 1);
  EXPECT_EQ(SharedObject::getStorageDirectory(), (dir / "env").string());
  ::unsetenv("KESTRANE_SAVE_DIR");
  // Else the user's data folder, kept in the temporary folder for the test.
  ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
  EXPECT_EQ(SharedObject::getStorageDirectory(), (dir / "xdg" / "Kestrane").string());
  ::unsetenv("XDG_DATA_HOME");
  SharedObject::setStorageDirectory("/over");
  EXPECT_EQ(SharedObject::getStorageDirectory(), "/over");
}

}  // namespace
