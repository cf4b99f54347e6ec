/*
 * Builds two command groups for the bridge: fixed answers about the application, and a restart
 * into a given program file. Each handler owns a copy of its value or path, so it stays usable
 * after the factory function returns. A restart passes its file checks first, then replies, then
 * calls the host.
 */
#include "lib/extensions.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include "lib/identity.hpp"
#include "update/program_file.hpp"

namespace harthwick::lib {

namespace {

bridge::CommandHandler constant(nlohmann::json value) {
  return [value](const nlohmann::json&, bridge::HostServices&, bridge::Respond respond) {
    respond(bridge::Result::success(value));
  };
}

}  // namespace

bridge::Extension appExtension() {
  return {"app",
          {{"name", constant(kIdentity.productName)},
           {"version", constant(kIdentity.version)},
           {"identifier", constant(kIdentity.identifier)}}};
}

bridge::Extension processExtension(std::string program) {
  return {"process",
          {{"restart", [program](const nlohmann::json&, bridge::HostServices& host, bridge::Respond respond) {
              // Checked before anything ends, so a failure reaches the page while it is still there.
              struct stat info {};
              // The regular-file test matters because a directory can also pass the X_OK check,
              // where that bit means search permission.
              if (program.empty() || stat(program.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
                  access(program.c_str(), X_OK) != 0) {
                respond(bridge::Result::failure("cannot restart: the program file `" + program +
                                                "` is missing or not executable"));
                return;
              }
              // An empty string means no problem was found; other text completes the failure
              // sentence.
              if (const std::string problem = update::programFileProblem(program); !problem.empty()) {
                respond(bridge::Result::failure("cannot restart: the program file `" + program + "` " + problem));
                return;
              }
              // The reply goes out before the restart, which may take away the page waiting for
              // it.
              respond(bridge::Result::success(nullptr));
              host.restart(program);
            }}}};
}

}  // namespace harthwick::lib
