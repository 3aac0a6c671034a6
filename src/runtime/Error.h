#pragma once

#include <stdexcept>
#include <string>

namespace gx {

// The error the engine throws on misuse: just a message. Callers that catch
// it log or show the text.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// A call with the wrong number of arguments; carries the expected count so
// that callers such as the console can retry with fewer.
class ArgumentCountError : public Error {
 public:
  ArgumentCountError(int expected, int passed);
  int expected;
  int passed;
};

}  // namespace gx
