/*
 * Runs the game with the command-line arguments after the program name.
 */
#include <string>
#include <vector>

#include "game/ProgramEntry.h"

int main(int argc, char** argv) {
  return game::ProgramEntry::run(std::vector<std::string>(argv + 1, argv + argc));
}
