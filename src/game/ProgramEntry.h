#pragma once

#include <string>
#include <vector>

namespace game {

// The program entry: registers every class, sets every static of the engine
// and the game, runs Kestrane::main (which returns when the window closes)
// and ends the game cleanly. An error that reaches it is shown with the
// caption "Error" (a message box, and always on standard error) and the
// program ends with -1; otherwise with 0.
class ProgramEntry {
 public:
  ProgramEntry() = delete;

  // args: the command-line arguments after the program's name.
  static int run(const std::vector<std::string>& args);

 private:
  // Destroys the running state and lets go of the engine's and the game's
  // class-wide objects. Nothing is saved.
  static void endGame();
};

}  // namespace game
