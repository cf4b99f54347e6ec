/*
 * Saves a settings backup to a file and reads one back, for two bridge commands. Both get their
 * path through withPath, which takes it from a test variable or the host's chooser and passes it
 * to a continuation. The continuation does the file work and sends the reply, so it must own
 * everything it uses. A cancelled choice is reported as a success carrying a cancelled flag.
 */
#include "lib/settings_file_extension.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace harthwick::lib {

namespace {

using bridge::Respond;
using bridge::Result;
using nlohmann::json;

const char* const kTooLarge = "The file is larger than 4 MB, too large for a settings backup";

// A variable that is unset or set to an empty string counts as no test path, so the chooser is
// still used.
std::optional<std::string> testPath(const SettingsFileOptions& options) {
  if (options.testPathVariable.empty()) return std::nullopt;
  const char* path = std::getenv(options.testPathVariable.c_str());
  if (!path || !*path) return std::nullopt;
  return std::string(path);
}

// With a test path, `then` runs before this function returns; otherwise the host decides when to
// call it. Callers must work with either order.
void withPath(const SettingsFileOptions& options, bridge::HostServices& host, bool save, const std::string& name,
              std::function<void(std::optional<std::string>)> then) {
  if (auto path = testPath(options)) {
    then(std::move(path));
    return;
  }
  host.chooseFile(save, name, std::move(then));
}

const json kCancelled = {{"cancelled", true}};

void exportFile(const SettingsFileOptions& options, const json& args, bridge::HostServices& host, Respond respond) {
  // Each contains test must precede its lookup, since operator[] on a const json object requires
  // the key to exist. Arguments that are not an object fail here too, because contains is then
  // false.
  if (!args.contains("fileName") || !args["fileName"].is_string() || !args.contains("text") ||
      !args["text"].is_string()) {
    respond(Result::failure("settings export needs {\"fileName\": text, \"text\": text}"));
    return;
  }
  const std::string fileName = args["fileName"].get<std::string>();
  std::string text = args["text"].get<std::string>();
  // The limit counts bytes, not characters: 4194304 bytes pass and 4194305 are refused, before the
  // person is asked for a file.
  if (text.size() > kMaxSettingsFileBytes) {
    respond(Result::failure(kTooLarge));
    return;
  }
  // Only a suggestion for the chooser: a name, never a path.
  const std::string suggested = std::filesystem::path(fileName).filename().string();
  // The text is moved into the callback because the local string may be gone by the time a file is
  // chosen.
  withPath(options, host, true, suggested, [text = std::move(text), respond](std::optional<std::string> path) {
    if (!path) {
      respond(Result::success(kCancelled));
      return;
    }
    // Opening empties an existing file, so a write that fails later does not bring back its old
    // content.
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so the check below also catches errors that appear only then,
    // such as a full disk.
    out.close();
    if (!out) {
      respond(Result::failure("cannot write " + *path));
      return;
    }
    respond(Result::success({{"path", *path}}));
  });
}

void importFile(const SettingsFileOptions& options, bridge::HostServices& host, Respond respond) {
  withPath(options, host, false, "", [respond](std::optional<std::string> path) {
    if (!path) {
      respond(Result::success(kCancelled));
      return;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(*path, error);
    if (error) {
      respond(Result::failure("cannot read " + *path + ": " + error.message()));
      return;
    }
    // Tested before reading, so an oversized file is refused without being loaded into memory.
    if (size > kMaxSettingsFileBytes) {
      respond(Result::failure(kTooLarge));
      return;
    }
    std::ifstream in(*path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
      respond(Result::failure("cannot read " + *path));
      return;
    }
    respond(Result::success({{"text", text}}));
  });
}

}  // namespace

bridge::Extension settingsFileExtension(SettingsFileOptions options) {
  return {"settings",
          {{"export_file", [options](const json& args, bridge::HostServices& host,
                                     Respond respond) { exportFile(options, args, host, std::move(respond)); }},
           {"import_file", [options](const json&, bridge::HostServices& host, Respond respond) {
              importFile(options, host, std::move(respond));
            }}}};
}

}  // namespace harthwick::lib
