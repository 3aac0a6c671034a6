#pragma once

namespace gx::system::debug {

// Where a button sits on the debugger's toolbar; registered by name with the
// debugger front end.
enum class ButtonAlignment { LEFT, MIDDLE, RIGHT };

}  // namespace gx::system::debug
