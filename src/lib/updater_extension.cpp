/*
 * Answers the page's update commands. A check, download or install starts a detached thread for
 * the slow part and posts its answer back through the host's main-thread queue. The steps are
 * chained by numeric ids: check stores the release it found and returns its id, download turns
 * that id into a stored payload with an id of its own, and install needs both. The table of ids is
 * shared by the command lambdas and touched only on the main thread, so it has no lock.
 */
#include "lib/updater_extension.hpp"

#include <cstdint>
#include <map>
#include <thread>
#include <variant>

#include "lib/identity.hpp"
#include "update/install.hpp"
#include "update/updater.hpp"

namespace harthwick::lib {

using bridge::HostServices;
using bridge::Respond;
using bridge::Result;
using nlohmann::json;

// A downloaded payload, shared with the thread that installs it.
using Payload = std::shared_ptr<const std::vector<std::uint8_t>>;

// Offered releases and downloaded payloads by resource id; touched on the main thread only.
class UpdateResources {
 public:
  // Ids count up from 1 and are not reused: after adding 1 and 2 and closing 2, the next one is 3,
  // so a stale id finds nothing instead of another resource.
  std::uint64_t add(std::variant<update::Release, Payload> resource) {
    const std::uint64_t id = next_++;
    items_.emplace(id, std::move(resource));
    return id;
  }
  template <typename T>
  const T* find(const json& id) const {
    // Ids come from the page as JSON. A missing id (null), a string, -1 or 1.5 is not an unsigned
    // number and counts as not found.
    if (!id.is_number_unsigned()) return nullptr;
    const auto it = items_.find(id.get<std::uint64_t>());
    // get_if also gives null when the id names the other kind, so a payload id cannot pass for a
    // release. The pointer is valid only until the entry is closed; the threads below take copies.
    return it == items_.end() ? nullptr : std::get_if<T>(&it->second);
  }
  bool close(const json& id) { return id.is_number_unsigned() && items_.erase(id.get<std::uint64_t>()) > 0; }

 private:
  std::uint64_t next_ = 1;
  std::map<std::uint64_t, std::variant<update::Release, Payload>> items_;
};

namespace {

// The platform key of this build: the installer kind first, then the plain key.
const update::PlatformKeys kPlatform{"linux-x86_64-zip", "linux-x86_64"};
constexpr const char* kProgramInArchive = "harthwick";

update::UpdaterConfig configFrom(const UpdaterSettings& settings) {
  update::UpdaterConfig config;
  config.endpoint = settings.endpoint;
  config.publicKey = settings.publicKey;
  config.caFile = settings.caFile;
  config.currentVersion = settings.version;
  config.platform = kPlatform;
  return config;
}

json updateHandle(std::uint64_t rid, const std::string& currentVersion, const update::Release& release) {
  return {{"rid", rid},
          {"currentVersion", currentVersion},
          {"version", release.version},
          {"date", release.date ? json(*release.date) : json(nullptr)},
          {"body", release.notes},
          {"rawJson", release.raw}};
}

// Reads the optional progress channel, for example 7 from {"onEvent": {"__channel": 7}}. Any other
// shape gives nullopt, and the download then runs without sending events.
std::optional<std::uint64_t> channelOf(const json& args) {
  const auto it = args.find("onEvent");
  if (it == args.end() || !it->is_object() || !it->contains("__channel") || !(*it)["__channel"].is_number_unsigned()) {
    return std::nullopt;
  }
  return (*it)["__channel"].get<std::uint64_t>();
}

}  // namespace

UpdaterExtensions updaterExtensions(UpdaterSettings settings, std::string executable) {
  auto resources = std::make_shared<UpdateResources>();
  // Const and shared: worker threads read it without a lock, and it stays alive for a detached
  // thread after the lambdas are gone.
  const auto config = std::make_shared<const update::UpdaterConfig>(configFrom(settings));
  const bool active = settings.active();
  const char* inactiveReason =
      settings.packaged ? kUpdatedByPackageManager : "self-update is not configured in this build";

  auto check = [resources, config, active, inactiveReason](const json&, HostServices& host, Respond respond) {
    // Only check tests this. Without a successful check no release is stored, so download and
    // install fail on their lookup.
    if (!active) {
      respond(Result::failure(inactiveReason));
      return;
    }
    // The thread may outlive the window: it reaches the page only through mainThread.
    std::thread([resources, config, mainThread = host.mainThread(), respond] {
      auto result = update::checkForUpdate(*config);
      mainThread([resources, config, respond, result = std::move(result)] {
        if (std::holds_alternative<update::NoUpdate>(result)) {
          // JSON null tells the page that there is no update; a string in the result is an error
          // message.
          respond(Result::success(nullptr));
        } else if (const auto* release = std::get_if<update::Release>(&result)) {
          respond(Result::success(updateHandle(resources->add(*release), config->currentVersion, *release)));
        } else {
          respond(Result::failure(std::get<std::string>(result)));
        }
      });
    }).detach();
  };

  auto download = [resources, config](const json& args, HostServices& host, Respond respond) {
    const auto* release = resources->find<update::Release>(args.value("rid", json()));
    if (!release) {
      respond(Result::failure("no update with that rid"));
      return;
    }
    const auto channel = channelOf(args);
    const bridge::MainThreadPost mainThread = host.mainThread();
    // `host` is used only in tasks that run on the main thread while the host is open.
    auto emit = [&host, mainThread, channel](json message) {
      if (channel) mainThread([&host, channel, message = std::move(message)] { host.emit(*channel, message); });
    };
    // The release is copied into the thread, so closing its id during the download does not affect
    // the work.
    std::thread([resources, config, release = *release, mainThread, respond, emit] {
      update::DownloadEvents events{
          .started =
              [&](std::optional<std::uint64_t> length) {
                emit({{"event", "Started"}, {"data", {{"contentLength", length ? json(*length) : json(nullptr)}}}});
              },
          .progress =
              [&](std::size_t chunk) {
                emit({{"event", "Progress"}, {"data", {{"chunkLength", chunk}}}});
              },
          .finished =
              [&] {
                emit({{"event", "Finished"}});
              },
      };
      auto result = update::downloadUpdate(*config, release, events);
      // mutable lets the bytes move out of the captured result instead of being copied.
      mainThread([resources, respond, result = std::move(result)]() mutable {
        if (auto* bytes = std::get_if<std::vector<std::uint8_t>>(&result)) {
          respond(
              Result::success(resources->add(std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes)))));
        } else {
          respond(Result::failure(std::get<std::string>(result)));
        }
      });
    }).detach();
  };

  auto install = [resources, config, executable](const json& args, HostServices& host, Respond respond) {
    const auto* release = resources->find<update::Release>(args.value("updateRid", json()));
    const auto* payload = resources->find<Payload>(args.value("bytesRid", json()));
    if (!release || !payload) {
      respond(Result::failure("no downloaded update with those rids"));
      return;
    }
    // Unpacking and writing hundreds of MiB takes seconds: off the main thread, so the
    // window keeps drawing.
    std::thread([config, executable, payload = *payload, mainThread = host.mainThread(), respond] {
      std::string error;
      // An empty error means success from here on. The file is replaced only if the payload is a
      // ZIP and the program could be unpacked from it.
      if (update::payloadKind(*payload) != update::PayloadKind::Zip) {
        error = "the update is not a ZIP archive of the program";
      } else {
        auto program = update::programFromZip(*payload, kProgramInArchive, config->maxPayloadBytes);
        if (auto* refused = std::get_if<std::string>(&program)) {
          error = std::move(*refused);
        } else {
          error = update::replaceExecutable(executable, std::get<std::vector<std::uint8_t>>(program));
        }
      }
      mainThread([respond, error = std::move(error)] {
        respond(error.empty() ? Result::success(nullptr) : Result::failure(error));
      });
    }).detach();
  };

  auto close = [resources](const json& args, HostServices&, Respond respond) {
    if (resources->close(args.value("rid", json()))) {
      respond(Result::success(nullptr));
    } else {
      respond(Result::failure("no resource with that rid"));
    }
  };

  return {{"updater", {{"check", check}, {"download", download}, {"install", install}}},
          {"resources", {{"close", close}}}};
}

}  // namespace harthwick::lib
