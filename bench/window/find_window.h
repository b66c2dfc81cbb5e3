// The window titled `name` under `w`, searched depth first; 0 when there is none.
#include <X11/Xlib.h>
#include <string.h>

static Window Find(Display* d, Window w, const char* name) {
  char* n = NULL;
  if (XFetchName(d, w, &n) && n) { int same = strcmp(n, name) == 0; XFree(n); if (same) return w; }
  Window root, parent, *kids; unsigned int k;
  if (!XQueryTree(d, w, &root, &parent, &kids, &k)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < k && !found; ++i) found = Find(d, kids[i], name);
  if (kids) XFree(kids);
  return found;
}
