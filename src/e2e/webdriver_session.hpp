// A small W3C WebDriver client for WebKitWebDriver, enough to drive the real
// program: sessions, navigation, scripts.
#pragma once

#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>

namespace harthwick::e2e {

class WebDriverSession {
 public:
  WebDriverSession(int driverPort, const std::string& binary) : client_("127.0.0.1", driverPort) {
    client_.set_read_timeout(120, 0);
    const nlohmann::json capabilities = {
        {"capabilities",
         {{"alwaysMatch", {{"webkitgtk:browserOptions", {{"binary", binary}, {"args", nlohmann::json::array()}}}}}}}};
    id_ = send("POST", "/session", capabilities)["sessionId"].get<std::string>();
  }
  ~WebDriverSession() {
    try {
      send("DELETE", "/session/" + id_, nullptr);
    } catch (...) {
    }
  }
  WebDriverSession(const WebDriverSession&) = delete;
  WebDriverSession& operator=(const WebDriverSession&) = delete;

  // Returns once `url` has loaded. The driver alone can answer too early: when
  // the program's own start page is still loading, it reports that load as done.
  void navigate(const std::string& url) {
    send("POST", path("/url"), {{"url", url}});
    for (int i = 0; i < 200; ++i) {
      try {
        if (execute("return location.href === arguments[0] && document.readyState === 'complete'", {url}) == true) {
          return;
        }
      } catch (const std::runtime_error&) {
        // asked while the previous page was unloading
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw std::runtime_error("WebDriver: " + url + " did not load");
  }

  nlohmann::json execute(const std::string& script, nlohmann::json args = nlohmann::json::array()) {
    return send("POST", path("/execute/sync"), {{"script", script}, {"args", args}});
  }
  // `script` gets its arguments and then the callback that finishes it.
  nlohmann::json executeAsync(const std::string& script, nlohmann::json args = nlohmann::json::array()) {
    return send("POST", path("/execute/async"), {{"script", script}, {"args", args}});
  }

 private:
  std::string path(const std::string& rest) const { return "/session/" + id_ + rest; }

  nlohmann::json send(const std::string& method, const std::string& target, const nlohmann::json& body) {
    httplib::Result result = method == "DELETE" ? client_.Delete(target.c_str())
                                                : client_.Post(target.c_str(), body.dump(), "application/json");
    if (!result) throw std::runtime_error("WebDriver " + target + ": no answer");
    const nlohmann::json reply = nlohmann::json::parse(result->body, nullptr, false);
    if (result->status != 200 || !reply.is_object()) {
      throw std::runtime_error("WebDriver " + target + ": " + std::to_string(result->status) + " " + result->body);
    }
    return reply.value("value", nlohmann::json());
  }

  httplib::Client client_;
  std::string id_;
};

}  // namespace harthwick::e2e
