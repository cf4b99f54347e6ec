// The floor for the start-up benchmark: the least a GTK 4 + WebKitGTK program
// can do, a window whose web view loads an empty page from a custom scheme.
// Prints "first-paint" once that page has drawn two frames.
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <cstdio>

namespace {

constexpr const char* kEmptyPage = "<!doctype html><html><head><title></title></head><body></body></html>";
constexpr const char* kProbe = R"js(
await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
return true;
)js";

void answer(WebKitURISchemeRequest* request, gpointer) {
  GInputStream* stream = g_memory_input_stream_new_from_data(kEmptyPage, -1, nullptr);
  webkit_uri_scheme_request_finish(request, stream, -1, "text/html");
  g_object_unref(stream);
}

void loaded(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  webkit_web_view_call_async_javascript_function(
      view, kProbe, -1, nullptr, nullptr, nullptr, nullptr,
      +[](GObject* source, GAsyncResult* result, gpointer) {
        JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, nullptr);
        if (value) g_object_unref(value);
        std::printf("first-paint\n");
        std::fflush(stdout);
      },
      nullptr);
}

void activate(GtkApplication* app, gpointer) {
  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(context, "floor", answer, nullptr, nullptr);
  WebKitWebView* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, nullptr));
  g_signal_connect(view, "load-changed", G_CALLBACK(loaded), nullptr);
  GtkWidget* window = gtk_application_window_new(app);
  gtk_window_set_default_size(GTK_WINDOW(window), 1200, 900);
  gtk_window_set_child(GTK_WINDOW(window), GTK_WIDGET(view));
  webkit_web_view_load_uri(view, "floor://localhost/");
  gtk_window_present(GTK_WINDOW(window));
}

}  // namespace

int main() {
  GtkApplication* app = gtk_application_new("com.harthwick.floor", G_APPLICATION_NON_UNIQUE);
  g_signal_connect(app, "activate", G_CALLBACK(activate), nullptr);
  const int status = g_application_run(G_APPLICATION(app), 0, nullptr);
  g_object_unref(app);
  return status;
}
