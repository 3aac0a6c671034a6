#include "platform/SharedObject.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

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
  testing::internal::CaptureStderr();
  auto so = open("slot");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Could not unserialize SharedObject: unreadable bad one\n");
  EXPECT_TRUE(so->data.asRecord()->fields().empty());
  std::ofstream(file("slot")) << "bad two";
  testing::internal::CaptureStderr();
  open("slot");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(listing(), (std::vector<std::string>{"slot.sol.bad", "slot.sol.bad2"}));
  EXPECT_EQ(slurp(dir / "saves" / "slot.sol.bad"), "bad one");
  EXPECT_EQ(slurp(dir / "saves" / "slot.sol.bad2"), "bad two");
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
