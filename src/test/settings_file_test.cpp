// The settings backup commands: the file the person chooses is written or read whole,
// within the size limit, and only the program's own pages may ask.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "bridge/bridge.hpp"
#include "lib/settings_file_extension.hpp"
#include "serve/request_service.hpp"

namespace harthwick::lib {
namespace {

namespace fs = std::filesystem;
using bridge::Result;

// Stands for the file chooser: answers with `chosen` (nothing: cancelled) and notes each question.
class ChoosingHost : public bridge::HostServices {
 public:
  void emit(std::uint64_t, const nlohmann::json&) override {}
  void restart(const std::string&) override {}
  bridge::MainThreadPost mainThread() override {
    // Runs the task at once on the calling thread, so an answer posted to the main thread arrives
    // before the command returns.
    return bridge::MainThreadPost([](std::function<void()> task) { task(); });
  }
  void chooseFile(bool save, const std::string& suggestedName,
                  std::function<void(std::optional<std::string>)> answer) override {
    // The question is noted before answering, so asked also holds the cancelled ones.
    asked.push_back({save, suggestedName});
    answer(chosen);
  }
  // Left empty, it plays a person who cancels; a path plays one who picks that file.
  std::optional<std::string> chosen;
  std::vector<std::pair<bool, std::string>> asked;
};

class SettingsFile : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("harthwick-settings-file-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Sends one message through the whole bridge, permission and origin checks included, as if from
  // the given page. The callback writes to a local variable, so the answer has to come before
  // handle returns; if none came, the failure is recorded and a default Result is returned.
  Result call(const nlohmann::json& message, std::string_view page = "harthwick://localhost/") {
    std::optional<Result> answer;
    bridge_.handle(bridge::Caller{"main", page}, message.dump(), host_, [&](Result r) { answer = std::move(r); });
    EXPECT_TRUE(answer) << message;
    return answer.value_or(Result{});
  }
  static nlohmann::json exportMessage(const std::string& text, const std::string& name = "backup.json") {
    return {{"cmd", "plugin:settings|export_file"}, {"args", {{"fileName", name}, {"text", text}}}};
  }
  static nlohmann::json importMessage() { return {{"cmd", "plugin:settings|import_file"}, {"args", {}}}; }

  fs::path dir_;
  ChoosingHost host_;
  // Uses the program's real permission groups and origin, with the settings commands as the only
  // extension, so a command missing from the granted groups would fail here.
  bridge::Bridge bridge_{bridge::PermissionSet("main", bridge::grantedGroups()),
                         std::string(serve::kAppOrigin),
                         {settingsFileExtension()}};
};

TEST_F(SettingsFile, WritesTheChosenFileAndReadsItBack) {
  const std::string text = "{\"harthwick\":1,\"values\":{\"woodcutting:v1:targetLevel\":\"80\"}}\n";
  host_.chosen = (dir_ / "chosen.json").string();
  // The temporary stream is flushed and closed at the end of this statement, before the export
  // opens the same file.
  std::ofstream(*host_.chosen) << "an older, longer file that the export replaces whole";

  // The offered name carries a folder on purpose. The file must still land at the chosen path, and
  // the last check finds only the bare name passed to the chooser.
  const Result saved = call(exportMessage(text, "../elsewhere/harthwick-settings-2025-03-09.json"));
  ASSERT_TRUE(saved.ok) << saved.value;
  EXPECT_EQ(nlohmann::json::parse(saved.value), (nlohmann::json{{"path", *host_.chosen}}));
  // Binary mode makes this a comparison of exact bytes, the final newline included.
  std::ifstream written(*host_.chosen, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), text);

  // The chooser still answers with the same path, so the import reads what the export has just
  // written.
  const Result read = call(importMessage());
  ASSERT_TRUE(read.ok) << read.value;
  EXPECT_EQ(nlohmann::json::parse(read.value), (nlohmann::json{{"text", text}}));
  // The page's name is only offered, without any folder it names.
  EXPECT_EQ(host_.asked,
            (std::vector<std::pair<bool, std::string>>{{true, "harthwick-settings-2025-03-09.json"}, {false, ""}}));
}

// host_.chosen is never set here. Cancelling is a successful answer with its own marker, so the
// page can tell it from an error.
TEST_F(SettingsFile, AnswersCancelledWhenNoFileIsChosen) {
  for (const auto& message : {exportMessage("{}"), importMessage()}) {
    const Result r = call(message);
    ASSERT_TRUE(r.ok) << r.value;
    EXPECT_EQ(nlohmann::json::parse(r.value), (nlohmann::json{{"cancelled", true}})) << message;
  }
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(SettingsFile, RefusesFilesOverFourMegabytesAndBadArguments) {
  const std::string tooLarge = "The file is larger than 4 MB, too large for a settings backup";
  host_.chosen = (dir_ / "big.json").string();
  // One byte over the limit, the smallest size that must be refused.
  std::ofstream(*host_.chosen) << std::string(kMaxSettingsFileBytes + 1, ' ');
  const std::string limit(kMaxSettingsFileBytes, ' ');
  const struct {
    nlohmann::json message;
    std::optional<std::string> error;
  } cases[] = {
      {importMessage(), tooLarge},
      {exportMessage(limit + " "), tooLarge},
      {exportMessage(limit), std::nullopt},
      {{{"cmd", "plugin:settings|export_file"}, {"args", {{"text", "{}"}}}},
       "settings export needs {\"fileName\": text, \"text\": text}"},
      {{{"cmd", "plugin:settings|export_file"}, {"args", {{"fileName", "a.json"}, {"text", 7}}}},
       "settings export needs {\"fileName\": text, \"text\": text}"},
  };
  // The order of the cases matters: the import needs the oversized file, which the accepted export
  // of exactly the limit then overwrites.
  for (const auto& c : cases) {
    const Result r = call(c.message);
    // The messages can hold 4 MB of spaces, so only their first 120 characters go into a failure
    // report.
    EXPECT_EQ(r.ok, !c.error) << c.message.dump().substr(0, 120) << ": " << r.value.substr(0, 120);
    if (c.error) EXPECT_EQ(r.value, *c.error);
  }
  // The file began one byte larger, so this size shows that the accepted export was written and
  // that the refused ones after it left the file alone.
  EXPECT_EQ(fs::file_size(*host_.chosen), kMaxSettingsFileBytes);
}

// Granted to the program's pages only: a page from anywhere else is refused before the
// chooser is asked or a file touched.
TEST_F(SettingsFile, PagesOutsideTheAppOriginCannotCallThem) {
  // A path is ready to be chosen, so a call that got past the check would leave a file behind for
  // the last line to find.
  host_.chosen = (dir_ / "target.json").string();
  for (const char* page : {"https://example.com/", "https://harthwick.app/#s=1.x", "harthwick://localhost.evil/",
                           "http://127.0.0.1:4173/", ""}) {
    for (const auto& message : {exportMessage("{}"), importMessage()}) {
      const Result r = call(message, page);
      EXPECT_FALSE(r.ok) << page;
      EXPECT_EQ(r.value, "host commands are only available to the program's own pages") << page;
    }
  }
  EXPECT_TRUE(host_.asked.empty());
  EXPECT_FALSE(fs::exists(*host_.chosen));
}

}  // namespace
}  // namespace harthwick::lib
