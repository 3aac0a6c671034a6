#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gx/runtime/Runtime.h"

namespace gx::util {

// Reads one value from the save text. Save files are outside input, so the
// reader creates only classes and enum values its resolver knows (by default
// the registry, which holds only registered names), writes only their
// registered fields, never builds a value that contains itself, and limits
// nesting and total size so that no text can exhaust the stack or memory.
// Every failure is a gx::Error with the text of the fault.
class GxSaveReader {
 public:
  // Deepest nesting of containers, and the most values (each string counts
  // one more per byte, each byte array one more per byte) one text may hold.
  // The writer keeps to the same limits, so what it writes reads back.
  static constexpr int MAX_DEPTH = 256;
  static constexpr std::size_t MAX_COST = std::size_t{1} << 22;
  // Fields of one object: records look fields up one by one.
  static constexpr int MAX_FIELDS = 1024;

  struct Resolver {
    std::function<const Class*(std::string_view)> findClass;
    std::function<const EnumType*(std::string_view)> findEnum;
  };

  // Reads one value from the start of the text through the registry; what
  // follows that value is ignored.
  static Dynamic read(std::string text);

  explicit GxSaveReader(std::string text);
  void setResolver(Resolver resolver) { resolver_ = std::move(resolver); }

  // Reads the value at the current position. Custom readers call it for
  // their own data.
  Dynamic readValue();
  std::size_t position() const { return pos_; }

 private:
  // An entry of the object list: the containers read so far, which "r" may
  // name once they are complete.
  struct Entry {
    Dynamic value;
    bool open = true;
    std::size_t weight = 0;  // cost of the value with everything inside it
    int height = 0;          // container levels it holds, itself included
  };
  class Nesting;

  bool atCode(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  void charge(std::size_t n);
  std::int32_t readInt();
  double readFloat();
  std::string readName();
  const Class* readClass();
  const EnumType* readEnum();
  std::size_t openEntry(const Dynamic& v);
  void closeEntry(std::size_t index, std::size_t costBefore, const Nesting& nesting);
  template <class SetField>
  void readFields(SetField set);
  // A container: numbered when it opens, complete for "r" once read.
  template <class T, class ReadBody>
  Dynamic readContainer(ReadBody readBody);
  // The text of a "<count>:<text>" payload; the error when it does not fit.
  std::string_view readCounted(const char* error);
  Dynamic readString();
  Dynamic readArray();
  Dynamic readIntMap();
  Dynamic readDate();
  Dynamic readBytes();
  Dynamic readEnumValue(bool byIndex);
  Dynamic readCustom();
  Dynamic readReference();

  std::string text_;
  std::size_t pos_ = 0;
  std::vector<std::string> strings_;
  std::vector<Entry> entries_;
  Resolver resolver_;
  std::size_t cost_ = 0;
  int depth_ = 0;
  int deepest_ = 0;
};

}  // namespace gx::util
