#include "lib/extensions.hpp"

#include "lib/identity.hpp"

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

bridge::Extension processExtension() {
  return {"process", {{"restart", [](const nlohmann::json&, bridge::HostServices& host, bridge::Respond respond) {
                         respond(bridge::Result::success(nullptr));
                         host.restart();
                       }}}};
}

}  // namespace harthwick::lib
