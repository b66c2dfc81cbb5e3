/* present_times.c: an LD_PRELOAD shim that notes the time of every SDL_RenderPresent and, at
 * exit, writes them to the file PRESENT_TIMES names, one CLOCK_MONOTONIC second a line. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double* stamps;
static size_t count, cap;

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  if (count == cap) {
    cap = cap ? cap * 2 : 4096;
    stamps = realloc(stamps, cap * sizeof *stamps);
    if (!stamps) return;
  }
  stamps[count++] = (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}

__attribute__((destructor)) static void Write(void) {
  const char* path = getenv("PRESENT_TIMES");
  FILE* f = path ? fopen(path, "w") : NULL;
  if (!f) return;
  for (size_t i = 0; i < count; ++i) fprintf(f, "%.6f\n", stamps[i]);
  fclose(f);
}
