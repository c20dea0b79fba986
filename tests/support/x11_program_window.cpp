/*
 * Finds another process's window by offering the root's children to a predicate, for which titled,
 * has_pid and viewable are building blocks, and copies screen rectangles into Grab values that can
 * be compared.
 */
#include "support/x11_program_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstring>

#include "support/x11_display.h"

namespace hvxtest::x11 {

Grab grab(Window window, int x, int y, int width, int height) {
  Grab result;
  int left = 0, top = 0;
  if (!origin(window, &left, &top)) return result;
  XImage* image = XGetImage(display(), DefaultRootWindow(display()), left + x, top + y, width,
                            height, AllPlanes, ZPixmap);
  if (!image) return result;
  result.width = width;
  result.height = height;
  // Rows go on the outside to match Grab::at: in a grab 3 wide, pixel (1, 1) is entry 1 * 3 + 1 =
  // 4.
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      result.pixels.push_back(static_cast<uint32_t>(XGetPixel(image, column, row)) & 0xFFFFFFu);
  XDestroyImage(image);
  return result;
}

bool titled(Window window, const char* title) {
  char* name = nullptr;
  const bool match = XFetchName(display(), window, &name) && name && std::strcmp(name, title) == 0;
  if (name) XFree(name);
  return match;
}

bool has_pid(Window window, pid_t pid) {
  // The atom is looked up without being created. None means that no client has named the property,
  // so no window can carry it.
  Atom property = XInternAtom(display(), "_NET_WM_PID", True);
  if (property == None) return false;
  Atom type;
  int format;
  unsigned long items = 0, remaining = 0;
  unsigned char* data = nullptr;
  bool match = false;
  // Xlib hands 32-bit items over as an array of longs, which is why the value is read as unsigned
  // long.
  if (XGetWindowProperty(display(), window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                         &items, &remaining, &data) == Success &&
      data && items == 1)
    match = *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid);
  if (data) XFree(data);
  return match;
}

bool viewable(Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display(), window, &attributes) &&
         attributes.map_state == IsViewable;
}

Window find_top_level(const std::function<bool(Window)>& match) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(display(), DefaultRootWindow(display()), &root, &parent, &children, &count))
    return 0;
  // XQueryTree lists children from the bottom of the stack up, so the lowest matching window wins.
  for (unsigned i = 0; i < count && !found; ++i)
    if (match(children[i])) found = children[i];
  if (children) XFree(children);
  return found;
}

}  // namespace hvxtest::x11
