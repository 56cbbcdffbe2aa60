#include <cstdio>

int main() {
  std::puts("tablorum-cli");
  return 0;
}
