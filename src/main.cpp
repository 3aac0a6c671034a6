#include <cstdio>
#include <exception>

#include "game/Registration.h"

int main(int argc, char** argv) {
  try {
    game::registerGameClasses();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Error: %s\n", e.what());
    return -1;
  }
}
