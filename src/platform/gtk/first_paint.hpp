// The host's first-paint probe: once a page has loaded, waits until it shows
// text and has drawn two frames, then prints "first-paint" on standard output.
// The start-up benchmark reads that line from the program and from its floor.
#pragma once

#include <webkit/webkit.h>

#include <cstdio>

#include "platform/gtk/page_scripts.hpp"

namespace harthwick::platform {

// Scripts run this way work even with the page's own scripts off.
inline void probeFirstPaint(WebKitWebView* view) {
  webkit_web_view_call_async_javascript_function(
      view, kFirstPaintProbeScript, -1, nullptr, nullptr, nullptr, nullptr,
      +[](GObject* source, GAsyncResult* result, gpointer) {
        JSCValue* value =
            webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, nullptr);
        if (value) g_object_unref(value);
        std::printf("first-paint\n");
        std::fflush(stdout);
      },
      nullptr);
}

}  // namespace harthwick::platform
