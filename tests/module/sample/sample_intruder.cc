// A library that must never run: its constructor leaves a file where KELMAR_INTRUDER_MARK says.

#include <cstdio>
#include <cstdlib>

extern "C" void Activate() {}

__attribute__((constructor)) static void LeaveMark() {
  const char* mark = std::getenv("KELMAR_INTRUDER_MARK");
  if (!mark) return;
  if (std::FILE* file = std::fopen(mark, "w")) std::fclose(file);
}
