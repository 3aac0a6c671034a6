#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "runtime/Array.h"
#include "runtime/Bytes.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace gx::util {

// Writes one value as save text. Strings already written are written again as
// references into the string table; objects reached twice are written twice,
// so a value that contains itself is refused with an error. Every failure is
// a gx::Error with the text of the fault.
class GxSaveWriter {
 public:
  static std::string write(const Dynamic& v);

  // Writes a value at the end of the text. Custom writers call it for their
  // own data.
  void writeValue(const Dynamic& v);
  const std::string& text() const { return buf_; }

 private:
  class Nesting;

  void charge(std::size_t n);
  void writeString(const std::string& s);
  void writeArray(const Array& a);
  void writeObject(Object& o, const Dynamic& v);
  void writeInstance(Object& o, const Class& cls);
  void writeBytes(const Bytes& b);

  std::string buf_;
  std::unordered_map<std::string, int> strings_;
  std::unordered_set<const Object*> open_;
  std::size_t cost_ = 0;
  int depth_ = 0;
};

}  // namespace gx::util
