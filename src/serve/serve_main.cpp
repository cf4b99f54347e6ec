// harthwick-serve: the desktop program's bundle over HTTP on 127.0.0.1, for
// machines without a display. Port from HARTHWICK_PORT, else any free port.
#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "bundle/bundles.hpp"
#include "serve/request_service.hpp"

namespace {

// A port number from 0 (any free port) to 65535, in plain digits; nothing else.
std::optional<int> parsePort(std::string_view text) {
  int port = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size() || port > 65535) {
    return std::nullopt;
  }
  return port;
}

// The request target as a path and query: an absolute-form target
// ("http://host:port/path") names the same page as its path alone.
std::string_view originFormTarget(std::string_view target) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (target.size() < scheme.size() || !std::equal(scheme.begin(), scheme.end(), target.begin(), [](char a, char b) {
          return a == std::tolower(static_cast<unsigned char>(b));
        })) {
      continue;
    }
    const std::string_view rest = target.substr(scheme.size());
    const auto pathStart = rest.find_first_of("/?#");
    if (pathStart == std::string_view::npos) return "/";
    return rest.substr(pathStart);
  }
  return target;
}

}  // namespace

int main() {
  const char* requested = std::getenv("HARTHWICK_PORT");
  int port = 0;
  if (requested && *requested) {
    const auto parsed = parsePort(requested);
    if (!parsed) {
      std::cerr << "harthwick-serve: HARTHWICK_PORT must be a port number from 0 to 65535 (0: any free port), not \""
                << requested << "\"\n";
      return 2;
    }
    port = *parsed;
  }

  httplib::Server server;
  // Address reuse lets a restart take the port back at once; no port sharing,
  // so a port another program listens on is refused.
  server.set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  std::string origin;
  const auto serve = [&origin](const httplib::Request& request, httplib::Response& response) {
    const auto answer = harthwick::serve::serveRequest(harthwick::bundle::siteBundle(), origin,
                                                       origin + std::string(originFormTarget(request.target)));
    response.status = answer.status;
    response.set_content(reinterpret_cast<const char*>(answer.body.data()), answer.body.size(),
                         answer.contentType.c_str());
  };
  // Every method is answered alike (HEAD goes through the GET handler).
  server.Get(".*", serve);
  server.Post(".*", serve);
  server.Put(".*", serve);
  server.Patch(".*", serve);
  server.Delete(".*", serve);
  server.Options(".*", serve);

  if (port > 0) {
    if (!server.bind_to_port("127.0.0.1", port)) port = -1;
  } else {
    port = server.bind_to_any_port("127.0.0.1");
  }
  if (port <= 0) {
    std::cerr << "harthwick-serve: cannot listen on 127.0.0.1"
              << (requested && *requested ? std::string(":") + requested : "") << "\n";
    return 1;
  }
  origin = "http://127.0.0.1:" + std::to_string(port);
  std::cout << "Harthwick is served at " << origin << "/" << std::endl;
  return server.listen_after_bind() ? 0 : 1;
}
