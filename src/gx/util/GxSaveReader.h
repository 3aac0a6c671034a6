#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Runtime.h"

namespace gx::util {

// Reads one value from the save text. Save files are outside input, so the
// reader creates only the classes and enum types it is given (none unless the
// caller lists them), writes only their registered fields, never builds a
// value that contains itself, and limits nesting and the memory a text may
// make, in proportion to its size, so that no text can exhaust the stack or
// memory. What it reads, the writer writes back. Every failure is a gx::Error
// with the text of the fault.
class GxSaveReader {
 public:
  // Deepest nesting of values inside one another (containers, instances,
  // enum values, and the names read by "A", "B" and "x"); the writer counts
  // the same levels, so what it writes reads back.
  static constexpr int MAX_DEPTH = 256;
  // What reading a value costs, in bytes of memory it may take: every value
  // (each null of a run included), one more object for every container,
  // instance, date, byte array and enum value, and the bytes of every string
  // and byte array. The writer charges the same for what it writes.
  static constexpr std::size_t VALUE_COST = 80;
  static constexpr std::size_t OBJECT_COST = 192;
  // A text may cost at most COST_PER_BYTE for each of its bytes, plus
  // COST_FLOOR, and never more than MAX_COST.
  static constexpr std::size_t COST_PER_BYTE = 96;
  static constexpr std::size_t COST_FLOOR = std::size_t{1} << 20;
  static constexpr std::size_t MAX_COST = std::size_t{32} << 20;
  // Fields of one object: records look fields up one by one.
  static constexpr int MAX_FIELDS = 1024;

  // The classes and enum types stored data may name; any other name is
  // unknown to the reader ("Class not found", "Enum not found").
  struct Allowed {
    std::vector<const Class*> classes;
    std::vector<const EnumType*> enums;
  };

  // What a text of that many bytes may cost.
  static std::size_t budget(std::size_t textBytes);

  // Reads one value from the start of the text; what follows that value is
  // ignored. The value is refused unless the writer can write it back. The
  // text is read where it lies, not copied: a large text would otherwise
  // take its own size again before the first value is read.
  static Dynamic read(std::string_view text, Allowed allowed = {});

  explicit GxSaveReader(std::string text, Allowed allowed = {});
  // The reader views its own text.
  GxSaveReader(const GxSaveReader&) = delete;
  GxSaveReader& operator=(const GxSaveReader&) = delete;

  // Reads the value at the current position. Custom readers call it for
  // their own data.
  Dynamic readValue();
  std::size_t position() const { return pos_; }

 private:
  // An entry of the object list: the containers read so far, which "r" may
  // name once they are complete.
  // Fields ordered so that an entry packs into 56 bytes.
  struct Entry {
    Dynamic value;
    std::size_t weight = 0;  // cost of the value with everything inside it
    int height = 0;          // levels it holds, itself included
    bool open = true;
  };
  class Nesting;

  bool atCode(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  void charge(std::size_t n);
  // Digits after an optional "-"; none read as 0. Empty when the number does
  // not fit 32 bits.
  std::optional<std::int32_t> readDecimal();
  // As readDecimal; a number that does not fit is an error.
  std::int32_t readInt();
  double readFloat();
  std::string readName();
  const Class* readClass();
  const EnumType* readEnum();
  std::size_t openEntry(const Dynamic& v);
  void closeEntry(std::size_t index, std::size_t costBefore, const Nesting& nesting);
  // A value with nothing inside it for "r" to name later.
  void addLeafEntry(const Dynamic& v, std::size_t costBefore);
  template <class SetField>
  void readFields(SetField set);
  // A container: numbered when it opens, complete for "r" once read.
  template <class T, class ReadBody>
  Dynamic readContainer(std::size_t costBefore, ReadBody readBody);
  // The text of a "<count>:<text>" payload; the error when it does not fit.
  std::string_view readCounted(const char* error);
  Dynamic readString();
  Dynamic readArray(std::size_t costBefore);
  Dynamic readIntMap(std::size_t costBefore);
  Dynamic readInstance(std::size_t costBefore);
  Dynamic readDate(std::size_t costBefore);
  Dynamic readBytes(std::size_t costBefore);
  Dynamic readEnumValue(bool byIndex, std::size_t costBefore);
  Dynamic readCustom(std::size_t costBefore);
  Dynamic readReference();

  // A text read in place (read) or the reader's own (the public
  // constructor); text_ views one of them.
  struct InPlace {};
  GxSaveReader(InPlace, std::string_view text, Allowed allowed);
  std::string owned_;
  std::string_view text_;
  std::size_t pos_ = 0;
  std::vector<std::string> strings_;
  // A deque: a vector doubling its buffer would hold both buffers at once
  // and up to twice the entries' room, more than an entry is charged.
  std::deque<Entry> entries_;
  Allowed allowed_;
  std::size_t cost_ = 0;
  std::size_t budget_;
  int depth_ = 0;
  int deepest_ = 0;
};

}  // namespace gx::util
