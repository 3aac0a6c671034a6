// Run with "leak", loses one block of 4242 bytes for the leak check to find;
// run without, frees everything. The leak check's own tests run it under the
// suppressions the other tests use: the planted leak must still be reported.
#include <cstring>

namespace {

char* volatile held = nullptr;

void plantLeak() {
  held = new char[4242];
  std::memset(held, 1, 4242);
  held = nullptr;  // the only pointer to the block is gone
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "leak") == 0) {
    plantLeak();
  } else {
    held = new char[4242];
    delete[] held;
    held = nullptr;
  }
  return 0;
}
