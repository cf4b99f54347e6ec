// The window host on GTK 4 with WebKitGTK 6: the main window, its web view on
// the private "harthwick:" scheme, the bridge's message handler, the profile
// kept per user, and restart.
#include <gdk/x11/gdkx.h>
#include <gtk/gtk.h>
#include <spawn.h>
#include <unistd.h>
#include <webkit/webkit.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "platform/gtk/first_paint.hpp"
#include "platform/gtk/page_scripts.hpp"
#include "platform/gtk/renderer_choice.hpp"
#include "platform/window_host.hpp"

extern char** environ;

// From the generated icon resources. Registered by hand: a static library's
// object that nothing calls into never reaches the program, constructor or not.
extern "C" void harthwick_icons_register_resource(void);

namespace harthwick::platform {
namespace {

constexpr const char* kScheme = "harthwick";

// Unset, empty and "0" mean off; any other text, even "false", means on.
bool envFlag(const char* name) {
  const char* value = std::getenv(name);
  return value && *value && std::string_view(value) != "0";
}

// Queues a task on the default main context, which outlives any one host.
void scheduleOnMainLoop(std::function<void()> task) {
  // Callable from any thread, since GLib locks the context's source list. The task moves to the
  // heap because it runs after this call has returned. Tasks of equal priority run in the order
  // they were queued, which keeps download progress in sequence.
  g_idle_add_full(
      G_PRIORITY_DEFAULT_IDLE,
      +[](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(task)),
      +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

// One object plays both parts: run() drives the window, and the same object is handed to each
// bridge message as its HostServices. The GTK handlers get `this` as a raw pointer, so the host
// must outlive the event loop and stay at one address.
class GtkWindowHost final : public WindowHost, public bridge::HostServices {
 public:
  // Worker threads may still hold copies of the poster. run() closes it too, but not when it
  // returns early for want of a display.
  ~GtkWindowHost() override { mainThread_.close(); }
  RunOutcome run(const lib::GeneratedContext& context, HostCallbacks callbacks) override;
  void emit(std::uint64_t channel, const nlohmann::json& message) override;
  void restart(const std::string& program) override;
  bridge::MainThreadPost mainThread() override { return mainThread_; }
  void chooseFile(bool save, const std::string& suggestedName,
                  std::function<void(std::optional<std::string>)> chosen) override;

 private:
  void activate();
  void createWindow();

  static void onSchemeRequest(WebKitURISchemeRequest* request, gpointer self);
  static gboolean onScriptMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                  gpointer self);
  static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                 gpointer self);
  static void onRealize(GtkWidget* window, gpointer self);
  static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);

  bool onAppOrigin(std::string_view uri) const;

  // Borrowed from run()'s caller, which must keep the context alive until run() returns.
  const lib::GeneratedContext* context_ = nullptr;
  HostCallbacks callbacks_;
  GtkApplication* app_ = nullptr;
  // Null before the window is created and again once it is destroyed; a weak pointer resets it.
  GtkWindow* window_ = nullptr;
  // Owned by the window and set to null in its "destroy" handler, so code that may run later tests
  // it first.
  WebKitWebView* view_ = nullptr;
  WebKitWebContext* webContext_ = nullptr;
  WebKitNetworkSession* session_ = nullptr;
  bool automation_ = envFlag("HARTHWICK_ALLOW_AUTOMATION");
  bool traceFirstPaint_ = envFlag("HARTHWICK_TRACE_FIRST_PAINT");
  std::string restartProgram_;  // set when the page asked for a restart
  bridge::MainThreadPost mainThread_{scheduleOnMainLoop};
};

RunOutcome GtkWindowHost::run(const lib::GeneratedContext& context, HostCallbacks callbacks) {
  context_ = &context;
  callbacks_ = std::move(callbacks);
  const std::string identifier(context.identity.identifier);
  g_set_prgname(identifier.c_str());
  g_set_application_name(std::string(context.identity.productName).c_str());
  gtk::chooseRenderer();
  // gtk_init_check reports a missing display, where gtk_init would end the process. The renderer
  // choice above comes first so that it is in place before GTK starts.
  if (!gtk_init_check()) return {false, "cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)"};

  // The identifier makes the application unique on the session bus: a second launch sends
  // "activate" to the running copy and ends with status 0, without a window of its own.
  app_ = gtk_application_new(identifier.c_str(), G_APPLICATION_DEFAULT_FLAGS);
  g_signal_connect_swapped(app_, "activate", G_CALLBACK(+[](GtkWindowHost* self) { self->activate(); }), this);
  const int status = g_application_run(G_APPLICATION(app_), 0, nullptr);
  g_object_unref(app_);
  app_ = nullptr;
  // Nothing the updater's threads hand back from here on reaches this host.
  mainThread_.close();
  if (status != 0) return {false, "the event loop ended with status " + std::to_string(status)};

  if (!restartProgram_.empty()) {
    // The old copy has left the session bus by now, so the new one starts fresh. Started
    // directly, never through GLib's spawn, which hands a file that is not a program to
    // /bin/sh; the file was checked before the loop ended.
    char* argv[] = {restartProgram_.data(), nullptr};
    pid_t child = 0;
    // posix_spawn returns the error number instead of setting errno. Nothing waits for the child,
    // since this process is about to end.
    if (const int error = posix_spawn(&child, restartProgram_.c_str(), nullptr, nullptr, argv, environ); error != 0) {
      return {false, "restart failed: cannot start " + restartProgram_ + ": " + std::strerror(error)};
    }
  }
  return {true, {}};
}

void GtkWindowHost::activate() {
  if (window_) {
    gtk_window_present(window_);
    return;
  }
  createWindow();
}

// Builds from the inside out: web context, network session and content manager are construct-only
// properties of the view, so they must be ready before it is made, and the page is loaded only
// after the handlers are connected.
void GtkWindowHost::createWindow() {
  const lib::WindowSettings& settings = context_->mainWindow;
  const std::string identifier(context_->identity.identifier);

  webContext_ = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(webContext_, kScheme, onSchemeRequest, this, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(webContext_);
  // These two calls give the private scheme's pages the standing of a secure origin and let CORS
  // requests such as fetch() use the scheme.
  webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);
  if (automation_) {
    webkit_web_context_set_automation_allowed(webContext_, TRUE);
    g_signal_connect(
        webContext_, "automation-started",
        G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* session, GtkWindowHost* self) {
          WebKitApplicationInfo* info = webkit_application_info_new();
          webkit_application_info_set_name(info, std::string(self->context_->identity.productName).c_str());
          webkit_application_info_set_version(info, 0, 1, 5);
          webkit_automation_session_set_application_info(session, info);
          webkit_application_info_unref(info);
          // The driver gets the window's existing view instead of a new one; WebKit accepts only a
          // view built with "is-controlled-by-automation" set.
          g_signal_connect(session, "create-web-view",
                           G_CALLBACK(+[](WebKitAutomationSession*, GtkWindowHost* host) { return host->view_; }),
                           self);
        }),
        this);
  }

  // The profile (and with it local storage) lives per user and per application.
  gchar* dataDir = g_build_filename(g_get_user_data_dir(), identifier.c_str(), nullptr);
  gchar* cacheDir = g_build_filename(g_get_user_cache_dir(), identifier.c_str(), nullptr);
  // An ephemeral session keeps everything in memory. Otherwise both folders are named after the
  // identifier, the data folder under ~/.local/share by default, so changing the identifier would
  // start with an empty profile.
  session_ =
      settings.privateBrowsing ? webkit_network_session_new_ephemeral() : webkit_network_session_new(dataDir, cacheDir);
  g_free(dataDir);
  g_free(cacheDir);

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  // The handler name must match the detail after "::" in the signal below. The with-reply form
  // gives the page a promise, which onScriptMessage settles.
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "harthwick", nullptr);
  g_signal_connect(content, "script-message-with-reply-received::harthwick", G_CALLBACK(onScriptMessage), this);
  WebKitUserScript* helper = webkit_user_script_new(kPageHelperScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, helper);
  webkit_user_script_unref(helper);

  WebKitSettings* webSettings = webkit_settings_new();
  webkit_settings_set_enable_javascript(webSettings, settings.scripts);

  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", webContext_, "network-session", session_,
                                       "user-content-manager", content, "settings", webSettings,
                                       "is-controlled-by-automation", automation_, nullptr));
  g_object_unref(content);
  g_object_unref(webSettings);
  g_signal_connect(view_, "decide-policy", G_CALLBACK(onDecidePolicy), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(onLoadChanged), this);
  if (!settings.zoomHotkeys) {
    // Nothing in this web view zooms on Ctrl with plus or minus; keep it so.
    g_signal_connect(view_, "notify::zoom-level", G_CALLBACK(+[](WebKitWebView* view, GParamSpec*, gpointer) {
                       // Resetting the level raises this signal again, and the test ends the loop:
                       // a change to 1.2 is set to 1.0, then the second call finds 1.0 and does
                       // nothing.
                       if (webkit_web_view_get_zoom_level(view) != 1.0) webkit_web_view_set_zoom_level(view, 1.0);
                     }),
                     nullptr);
  }
  // window.close() from the page or the automation driver closes the program.
  g_signal_connect_swapped(view_, "close", G_CALLBACK(+[](GtkWindowHost* self) {
                             if (self->window_) gtk_window_destroy(self->window_);
                           }),
                           this);

  window_ = GTK_WINDOW(gtk_application_window_new(app_));
  g_object_add_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
  // The view goes with the window, while worker threads may still be handing over events
  // for it: the way back closes first, so nothing queued before or after reaches the view.
  g_signal_connect_swapped(window_, "destroy", G_CALLBACK(+[](GtkWindowHost* self) {
                             self->mainThread_.close();
                             self->view_ = nullptr;
                           }),
                           this);
  gtk_window_set_title(window_, std::string(settings.title).c_str());
  gtk_window_set_default_size(window_, settings.width, settings.height);
  gtk_widget_set_size_request(GTK_WIDGET(window_), settings.minWidth, settings.minHeight);
  gtk_window_set_resizable(window_, settings.resizable);
  gtk_window_set_decorated(window_, settings.decorations);
  gtk_window_set_deletable(window_, settings.closable);
  // The compiled-in icon serves until an installed one is found in the theme.
  // GTK reads a resource path as a hicolor folder: it looks in <path>/32x32/apps.
  harthwick_icons_register_resource();
  gtk_icon_theme_add_resource_path(gtk_icon_theme_get_for_display(gtk_widget_get_display(GTK_WIDGET(window_))),
                                   "/com/harthwick/app/icons/hicolor");
  gtk_window_set_icon_name(window_, identifier.c_str());
  gtk_window_set_default_icon_name(identifier.c_str());
  gtk_widget_set_focusable(GTK_WIDGET(window_), settings.focusable);
  // Connected before the window is presented, because presenting realizes it and a move needs the
  // X11 window that exists from then on.
  if (settings.centered) g_signal_connect(window_, "realize", G_CALLBACK(onRealize), this);
  gtk_window_set_child(window_, GTK_WIDGET(view_));

  const std::string start = std::string(context_->appOrigin) + "/";
  webkit_web_view_load_uri(view_, start.c_str());
  if (settings.visible) gtk_window_present(window_);
  if (settings.focused) gtk_widget_grab_focus(GTK_WIDGET(view_));
}

// A matching prefix is not enough, because a longer host name could begin with the origin. For an
// origin ending in "app", a rest of "", "/x", "?q" or "#top" passes, while "le/x" fails.
bool GtkWindowHost::onAppOrigin(std::string_view uri) const {
  const std::string_view origin = context_->appOrigin;
  if (!uri.starts_with(origin)) return false;
  const std::string_view rest = uri.substr(origin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

void GtkWindowHost::onSchemeRequest(WebKitURISchemeRequest* request, gpointer raw) {
  auto* self = static_cast<GtkWindowHost*>(raw);
  auto* answer = new serve::Response(self->callbacks_.serve(webkit_uri_scheme_request_get_uri(request)));
  // The bytes point into answer->body without copying, so the whole Response lives on the heap and
  // is deleted with the last reference to them. This function's own reference, dropped at the end,
  // keeps `answer` usable in the lines between.
  GBytes* bytes = g_bytes_new_with_free_func(
      answer->body.data(), answer->body.size(), [](gpointer data) { delete static_cast<serve::Response*>(data); },
      answer);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(response, answer->status, nullptr);
  webkit_uri_scheme_response_set_content_type(response, answer->contentType.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", answer->contentType.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

// Passes one page message to the bridge, possibly returning before there is an answer. TRUE tells
// WebKit that the reply is given through `reply`, now or later.
gboolean GtkWindowHost::onScriptMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                        gpointer raw) {
  auto* self = static_cast<GtkWindowHost*>(raw);
  gchar* json = jsc_value_to_json(value, 0);
  const char* page = self->view_ ? webkit_web_view_get_uri(self->view_) : nullptr;
  const std::string pageUrl = page ? page : "";
  // Both references are for an answer that arrives after this handler has returned, for example
  // from a download thread. The callback drops them, so it must be called exactly once: a second
  // call would use released objects, and without a call the page's promise stays open.
  JSCContext* js = JSC_CONTEXT(g_object_ref(jsc_value_get_context(value)));
  webkit_script_message_reply_ref(reply);
  const bridge::Caller caller{self->context_->mainWindow.label, pageUrl};
  self->callbacks_.message(caller, json ? json : "", *self, [reply, js](bridge::Result result) {
    if (result.ok) {
      JSCValue* answer = jsc_value_new_from_json(js, result.value.c_str());
      webkit_script_message_reply_return_value(reply, answer);
      g_object_unref(answer);
    } else {
      webkit_script_message_reply_return_error_message(reply, result.value.c_str());
    }
    webkit_script_message_reply_unref(reply);
    g_object_unref(js);
  });
  g_free(json);
  return TRUE;
}

// FALSE leaves the decision to WebKit; TRUE says it was settled here. Other decision types, such
// as those about a response, take the default.
gboolean GtkWindowHost::onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                       WebKitPolicyDecisionType type, gpointer raw) {
  auto* self = static_cast<GtkWindowHost*>(raw);
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const std::string uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (self->onAppOrigin(uri) || uri == "about:blank") {
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
    webkit_web_view_load_uri(view, uri.c_str());  // one window: open it here
  } else if (uri.starts_with("https://") || uri.starts_with("http://") || uri.starts_with("mailto:")) {
    // Links off the program's pages open in the user's browser, never in this window.
    gtk_show_uri(self->window_, uri.c_str(), GDK_CURRENT_TIME);
  }
  // Three cases end here: an own page already loaded in place, a link passed to the desktop, and
  // any other scheme, such as file:, which is dropped without a message.
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

void GtkWindowHost::onRealize(GtkWidget* widget, gpointer raw) {
  auto* self = static_cast<GtkWindowHost*>(raw);
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(widget));
  if (!GDK_IS_X11_SURFACE(surface)) return;  // Wayland places windows itself
  GdkDisplay* display = gdk_surface_get_display(surface);
  GdkMonitor* monitor = gdk_display_get_monitor_at_surface(display, surface);
  // The surface is not mapped yet, so its monitor may be unknown; the first one listed stands in.
  if (!monitor) {
    GListModel* monitors = gdk_display_get_monitors(display);
    if (g_list_model_get_n_items(monitors) == 0) return;
    monitor = GDK_MONITOR(g_list_model_get_item(monitors, 0));
    g_object_unref(monitor);  // the list keeps it alive
  }
  GdkRectangle area;
  gdk_monitor_get_geometry(monitor, &area);
  const int scale = gdk_surface_get_scale_factor(surface);
  const lib::WindowSettings& settings = self->context_->mainWindow;
  // A 1200 by 900 window on a 1920 by 1080 monitor at (0, 0) goes to (360, 90), and on a second
  // monitor at (1920, 0) to (2280, 90). max() matters on a small screen: 1024 by 768 would give
  // (-88, -66) and push the title bar out of view, so both become 0.
  const int x = area.x + std::max(0, (area.width - settings.width) / 2);
  const int y = area.y + std::max(0, (area.height - settings.height) / 2);
  // Geometry is in logical pixels and X11 wants device pixels: at scale 2, (360, 90) becomes (720,
  // 180).
  XMoveWindow(gdk_x11_display_get_xdisplay(display), gdk_x11_surface_get_xid(surface), x * scale, y * scale);
}

// With HARTHWICK_TRACE_FIRST_PAINT set, prints "first-paint" once the start page
// has drawn visible text, for the start-up benchmark.
void GtkWindowHost::onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer raw) {
  auto* self = static_cast<GtkWindowHost*>(raw);
  if (!self->traceFirstPaint_ || event != WEBKIT_LOAD_FINISHED) return;
  self->traceFirstPaint_ = false;
  probeFirstPaint(view);
}

// Must run on the main thread. Messages that arrive after the window is gone are dropped.
void GtkWindowHost::emit(std::uint64_t channel, const nlohmann::json& message) {
  if (!view_) return;
  // JSON text is also a JavaScript literal, so for channel 7 the call reads deliver(7,
  // {"event":"Finished"}). The && guard skips pages without the helper object, and the replace
  // handler swaps invalid UTF-8 for U+FFFD where dump() would otherwise throw.
  const std::string script = "window.__HARTHWICK__ && window.__HARTHWICK__.deliver(" + std::to_string(channel) + ", " +
                             message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ");";
  webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Only records the program and ends the loop; run() starts it once the application object is
// released.
void GtkWindowHost::restart(const std::string& program) {
  restartProgram_ = program;
  if (app_) g_application_quit(G_APPLICATION(app_));
}

// GTK 4.8's chooser (GtkFileDialog came in 4.10): the portal's where one runs, else GTK's own.
void GtkWindowHost::chooseFile(bool save, const std::string& suggestedName,
                               std::function<void(std::optional<std::string>)> chosen) {
  using Chosen = std::function<void(std::optional<std::string>)>;
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
      save ? "Export settings" : "Import settings", window_,
      save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, save ? "_Save" : "_Open", "_Cancel");
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  GtkFileFilter* backups = gtk_file_filter_new();
  gtk_file_filter_set_name(backups, "Settings backups (*.json)");
  gtk_file_filter_add_pattern(backups, "*.json");
  gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), backups);
  g_object_unref(backups);
  if (save && !suggestedName.empty())
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), suggestedName.c_str());
  // The dialog answers after this function has returned, so the callback moves to the heap; the
  // response handler takes it back into a unique_ptr and frees it.
  auto* pending = new Chosen(std::move(chosen));
  g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkNativeDialog* native, int response, gpointer data) {
                     std::unique_ptr<Chosen> answer(static_cast<Chosen*>(data));
                     std::optional<std::string> path;
                     // Cancel, closing the dialog and a file without a local path all leave `path`
                     // empty, and the callback still runs, so the caller gets an answer in each
                     // case.
                     if (response == GTK_RESPONSE_ACCEPT) {
                       if (GFile* file = gtk_file_chooser_get_file(GTK_FILE_CHOOSER(native))) {
                         if (char* local = g_file_get_path(file)) {
                           path = local;
                           g_free(local);
                         }
                         g_object_unref(file);
                       }
                     }
                     gtk_native_dialog_destroy(native);
                     g_object_unref(native);
                     (*answer)(std::move(path));
                   }),
                   pending);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace

// Makes the host without touching GTK; that begins in run().
std::unique_ptr<WindowHost> createWindowHost() { return std::make_unique<GtkWindowHost>(); }

}  // namespace harthwick::platform
