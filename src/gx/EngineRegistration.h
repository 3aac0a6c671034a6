#pragma once

namespace gx {

// Registers every engine class and enum for access by name. Runs once at
// start-up before anything else; later calls do nothing.
void registerEngineClasses();

}  // namespace gx
