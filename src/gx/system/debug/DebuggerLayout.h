#pragma once

namespace gx::system::debug {

// Arrangements of the debugger's windows; registered by name with the
// debugger front end.
enum class DebuggerLayout { STANDARD, MICRO, BIG, TOP, LEFT, RIGHT };

}  // namespace gx::system::debug
