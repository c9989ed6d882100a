// SPDX-License-Identifier: GPL-2.0-or-later
// window-pointer-check: says whether the X server shows the pointer, as the
// picture of the pointer where it stands now: "shown" when the picture has a
// pixel that is not fully transparent, "hidden" when it has none. Exit status
// 0, or 1 when the server cannot be asked.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("window-pointer-check: cannot open the display\n", stderr);
    return 1;
  }
  int event = 0, error = 0;
  if (XFixesQueryExtension(display, &event, &error) == 0) {
    std::fputs("window-pointer-check: the server has no XFIXES\n", stderr);
    return 1;
  }
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (image == nullptr) {
    std::fputs("window-pointer-check: no pointer picture\n", stderr);
    return 1;
  }
  bool shown = false;
  for (int i = 0; i < image->width * image->height; ++i) {
    if ((image->pixels[i] >> 24 & 0xFF) != 0) shown = true;
  }
  std::printf("%s\n", shown ? "shown" : "hidden");
  XFree(image);
  XCloseDisplay(display);
  return 0;
}
