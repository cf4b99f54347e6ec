// The loopback HTTPS update server (src/test/support/update_server.mjs) for window
// tests: started on the port the test programs were built to ask, with the test
// authority's server certificate; its answers are set per path.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace harthwick::e2e {

class UpdateServer {
 public:
  // `materials` holds server.key and server.pem; `work` receives the route table and the request log.
  UpdateServer(const std::filesystem::path& materials, const std::filesystem::path& work, int port);
  ~UpdateServer();
  UpdateServer(const UpdateServer&) = delete;
  UpdateServer& operator=(const UpdateServer&) = delete;

  bool running() const { return pid_ != 0; }
  std::string url(const std::string& path) const;

  // {"/path": {"file": …} | {"body": …} | {"status": …}, …}; see update_server.mjs. Clears the log.
  void serve(const nlohmann::json& routes);
  // The paths asked for since the last serve(), with their user agents ("path<TAB>agent").
  std::vector<std::string> requests() const;

 private:
  std::filesystem::path work_;
  int port_;
  pid_t pid_ = 0;
};

}  // namespace harthwick::e2e
