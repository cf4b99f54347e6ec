// The main window as the program creates it. Settings a platform cannot offer
// are ignored there; everything not listed keeps the web view's own default.
#pragma once

#include <string_view>

namespace harthwick::lib {

struct WindowSettings {
  std::string_view label;
  std::string_view startPath;  // in the bundle
  std::string_view title;
  int width, height;        // logical pixels
  int minWidth, minHeight;  // no maximum
  bool centered;
  bool resizable, maximizable, minimizable, closable;
  bool decorations, shadow;
  bool visible, focused, focusable;
  bool fullscreen, maximized, transparent, alwaysOnTop, alwaysOnBottom, skipTaskbar, contentProtected;
  bool dragDrop;
  bool zoomHotkeys;
  bool privateBrowsing;
  bool scripts;
};

inline constexpr WindowSettings kMainWindow{
    .label = "main",
    .startPath = "index.html",
    .title = "Harthwick",
    .width = 1200,
    .height = 900,
    .minWidth = 360,
    .minHeight = 600,
    .centered = true,
    .resizable = true,
    .maximizable = true,
    .minimizable = true,
    .closable = true,
    .decorations = true,
    .shadow = true,
    .visible = true,
    .focused = true,
    .focusable = true,
    .fullscreen = false,
    .maximized = false,
    .transparent = false,
    .alwaysOnTop = false,
    .alwaysOnBottom = false,
    .skipTaskbar = false,
    .contentProtected = false,
    .dragDrop = true,
    .zoomHotkeys = false,
    .privateBrowsing = false,
    .scripts = true,
};

}  // namespace harthwick::lib
