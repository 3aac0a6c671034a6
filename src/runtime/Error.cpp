/*
 * Formats the argument-count message and keeps both counts as fields, so handlers need not parse
 * text.
 */
#include "runtime/Error.h"

#include "runtime/Num.h"

namespace gx {

ArgumentCountError::ArgumentCountError(int expected_, int passed_)
    : Error("Invalid number of arguments: " + gx::formatInt(expected_) + " expected, " +
            gx::formatInt(passed_) + " passed"),
      expected(expected_),
      passed(passed_) {}

}  // namespace gx
