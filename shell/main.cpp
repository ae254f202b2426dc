// The program's entry; the window platform runs the program body on its main thread.
#include <cstdio>

int main() {
  std::puts("Kestrow: the application frame is not built yet.");
  return 0;
}
