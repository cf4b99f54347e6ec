// The floor for the start-up benchmark: the least a GTK 4 + WebKitGTK program
// does to show Harthwick's home page. A 1200 x 900 window whose web view loads
// the same pre-rendered home page (and its styles, fonts and images) from the
// same compiled-in bundle, with the page's scripts off. Prints "first-paint"
// at the same moment the program does: text on screen and two frames drawn.
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <string>

#include "bundle/bundles.hpp"
#include "platform/gtk/first_paint.hpp"
#include "serve/request_service.hpp"

namespace {

constexpr const char* kScheme = "harthwick";

void answer(WebKitURISchemeRequest* request, gpointer) {
  auto* served = new harthwick::serve::Response(harthwick::serve::serveRequest(
      harthwick::bundle::siteBundle(), harthwick::serve::kAppOrigin, webkit_uri_scheme_request_get_uri(request)));
  GBytes* bytes = g_bytes_new_with_free_func(
      served->body.data(), served->body.size(),
      [](gpointer data) { delete static_cast<harthwick::serve::Response*>(data); }, served);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(g_bytes_get_size(bytes)),
                                   served->contentType.c_str());
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

void loaded(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  harthwick::platform::probeFirstPaint(view);
}

void activate(GtkApplication* app, gpointer) {
  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(context, kScheme, answer, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);
  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_javascript_markup(settings, FALSE);
  WebKitWebView* view =
      WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings, nullptr));
  g_object_unref(settings);
  g_signal_connect(view, "load-changed", G_CALLBACK(loaded), nullptr);
  GtkWidget* window = gtk_application_window_new(app);
  gtk_window_set_default_size(GTK_WINDOW(window), 1200, 900);
  gtk_window_set_child(GTK_WINDOW(window), GTK_WIDGET(view));
  const std::string start = std::string(harthwick::serve::kAppOrigin) + "/";
  webkit_web_view_load_uri(view, start.c_str());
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
