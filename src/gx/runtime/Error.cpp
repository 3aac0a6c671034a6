/*
 * Puts both counts into the message text and also keeps them as numbers for the catcher.
 */
#include "gx/runtime/Error.h"

namespace gx {

ArgumentCountError::ArgumentCountError(int expected_, int passed_)
    : Error("Invalid number of arguments: " + std::to_string(expected_) + " expected, " +
            std::to_string(passed_) + " passed"),
      expected(expected_),
      passed(passed_) {}

}  // namespace gx
