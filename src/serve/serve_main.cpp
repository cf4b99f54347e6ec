// harthwick-serve: the desktop program's bundle over HTTP on 127.0.0.1, for
// machines without a display. Port from HARTHWICK_PORT, else any free port.
#include <httplib.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "bundle/bundles.hpp"
#include "serve/request_service.hpp"

int main() {
  httplib::Server server;
  std::string origin;
  const auto serve = [&origin](const httplib::Request& request, httplib::Response& response) {
    const auto answer =
        harthwick::serve::serveRequest(harthwick::bundle::siteBundle(), origin, origin + request.target);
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

  const char* requested = std::getenv("HARTHWICK_PORT");
  int port = requested ? std::atoi(requested) : 0;
  if (port > 0) {
    if (!server.bind_to_port("127.0.0.1", port)) port = -1;
  } else {
    port = server.bind_to_any_port("127.0.0.1");
  }
  if (port <= 0) {
    std::cerr << "harthwick-serve: cannot listen on 127.0.0.1" << (requested ? std::string(":") + requested : "")
              << "\n";
    return 1;
  }
  origin = "http://127.0.0.1:" + std::to_string(port);
  std::cout << "Harthwick is served at " << origin << "/" << std::endl;
  return server.listen_after_bind() ? 0 : 1;
}
