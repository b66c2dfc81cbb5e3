// xpoke focus|hide NAME: takes the focus from the window titled NAME (gives it the focus first,
// then gives it to a window of its own, as clicking another program's window does) or unmaps it
// (as minimising does), then waits to be killed. No window manager needed.
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "find_window.h"

int main(int argc, char** argv) {
  Display* d = XOpenDisplay(NULL);
  if (!d || argc < 3) return 2;
  Window w = Find(d, DefaultRootWindow(d), argv[2]);
  if (!w) { fprintf(stderr, "no window %s\n", argv[2]); return 1; }
  if (strcmp(argv[1], "hide") == 0) {
    XUnmapWindow(d, w);
  } else {
    XSetInputFocus(d, w, RevertToParent, CurrentTime);  // make sure it had the focus first
    XSync(d, False);
    sleep(1);
    Window mine = XCreateSimpleWindow(d, DefaultRootWindow(d), 600, 0, 100, 100, 0, 0, 0);
    XMapWindow(d, mine);
    XSync(d, False);
    usleep(200000);
    XSetInputFocus(d, mine, RevertToParent, CurrentTime);
  }
  XSync(d, False);
  fprintf(stderr, "done\n");
  pause();
  return 0;
}
