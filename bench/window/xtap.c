// Taps for the jumping game in the window titled NAME, as X test events (the XTEST extension,
// which Xvfb has); no window manager needed.
//   xtap NAME play RATE SECONDS  RATE taps a second for SECONDS, as a child playing well would:
//                                each to the side where the next step sticks out, read off the
//                                window's own pixels (the step's Cocoa outline left or right of
//                                the tower, a step above the cat). A tap while the cat is in the
//                                air may read a step half-way down; the game ignores it anyway.
//   xtap NAME wrong              one tap to the other side
//   xtap NAME at X Y             one tap at layout pixels X Y (1080 x 1920, from the top left)
// Prints the taps made to stderr.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "find_window.h"

// libXtst's two calls, declared here so only its runtime library is needed.
extern int XTestFakeMotionEvent(Display*, int screen, int x, int y, unsigned long delay);
extern int XTestFakeButtonEvent(Display*, unsigned int button, Bool press, unsigned long delay);

// Cocoa-dark pixels in a band of the window: the outlines of a step.
static int Dark(XImage* img, int x0, int x1, int y0, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      unsigned long p = XGetPixel(img, x, y);
      int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      if (r < 130 && g < 100 && b < 90) ++n;
    }
  return n;
}

static void Tap(Display* d, int x, int y) {
  XTestFakeMotionEvent(d, -1, x, y, 0);
  XTestFakeButtonEvent(d, 1, True, 0);
  XFlush(d);
  usleep(30000);
  XTestFakeButtonEvent(d, 1, False, 0);
  XFlush(d);
}

int main(int argc, char** argv) {
  const int play = argc == 5 && strcmp(argv[2], "play") == 0, wrong = argc == 3 && strcmp(argv[2], "wrong") == 0;
  const int at = argc == 5 && strcmp(argv[2], "at") == 0;
  if (!play && !wrong && !at) { fprintf(stderr, "usage: xtap NAME play RATE SECONDS | NAME wrong | NAME at X Y\n"); return 2; }
  Display* d = XOpenDisplay(NULL);
  if (!d) return 2;
  Window w = Find(d, DefaultRootWindow(d), argv[1]);
  if (!w) { fprintf(stderr, "no window %s\n", argv[1]); return 1; }
  const double rate = play ? atof(argv[3]) : 1, seconds = play ? atof(argv[4]) : 0;
  XWindowAttributes a;
  XGetWindowAttributes(d, w, &a);
  int wx, wy; Window child;
  XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &wx, &wy, &child);
  // The layout is 1080 x 1920; the step above the cat stands 1040 px from the top of it, its
  // platform 120..300 px from the left edge, or as far from the right.
  const float s = (float)a.width / 1080.0f;
  const int band0 = (int)(1020 * s), band1 = (int)(1060 * s);
  const int left0 = (int)(120 * s), left1 = (int)(300 * s), right0 = (int)(780 * s), right1 = (int)(960 * s);
  if (at) {
    Tap(d, wx + (int)(atof(argv[3]) * s), wy + (int)(atof(argv[4]) * s));
    XCloseDisplay(d);
    return 0;
  }
  const useconds_t gap = (useconds_t)(1e6 / rate);
  int taps = 0, lefts = 0;
  struct timespec t0, t;
  clock_gettime(CLOCK_MONOTONIC, &t0);
  for (;;) {
    clock_gettime(CLOCK_MONOTONIC, &t);
    if (taps > 0 && (t.tv_sec - t0.tv_sec) + (t.tv_nsec - t0.tv_nsec) * 1e-9 >= seconds) break;
    XImage* img = XGetImage(d, w, 0, band0, a.width, band1 - band0, AllPlanes, ZPixmap);
    int left = 1;
    if (img) {
      left = Dark(img, left0, left1, 0, band1 - band0) >= Dark(img, right0, right1, 0, band1 - band0);
      XDestroyImage(img);
    }
    if (wrong) left = !left;
    Tap(d, wx + (left ? (int)(210 * s) : (int)(870 * s)), wy + (int)(1500 * s));
    ++taps;
    lefts += left;
    if (wrong) break;
    usleep(gap > 30000 ? gap - 30000 : 0);
  }
  fprintf(stderr, "taps %d (left %d)\n", taps, lefts);
  XCloseDisplay(d);
  return 0;
}
