#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "update/install.hpp"

namespace harthwick::update {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A ZIP archive holding `entries` (name, content), made with libzip in a temporary file.
std::vector<std::uint8_t> makeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
  const fs::path path = fs::temp_directory_path() / ("harthwick-zip-" + std::to_string(getpid()) + ".zip");
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  EXPECT_NE(archive, nullptr);
  for (const auto& [name, content] : entries) {
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    EXPECT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
  }
  EXPECT_EQ(zip_close(archive), 0);
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), {});
  fs::remove(path);
  return data;
}

TEST(InstallTest, RecognisesPayloads) {
  EXPECT_EQ(payloadKind(makeZip({{"harthwick", "x"}})), PayloadKind::Zip);
  EXPECT_EQ(payloadKind(bytes("MZ\x90\0 installer")), PayloadKind::Nsis);
  EXPECT_EQ(payloadKind(bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 package")), PayloadKind::Msi);
  EXPECT_EQ(payloadKind(bytes("#!/bin/sh")), PayloadKind::Unknown);
  EXPECT_EQ(payloadKind({}), PayloadKind::Unknown);
}

TEST(InstallTest, FolderNameRefusesVersionsThatLeaveTheTemporaryFolder) {
  EXPECT_EQ(installFolderName("harthwick", "0.2.0-beta.1"), "harthwick-0.2.0-beta.1-update");
  for (const std::string_view bad : {std::string_view("0.2.0/../x"), std::string_view(".."), std::string_view("a\\b"),
                                     std::string_view("0.2\0.0", 6), std::string_view("")}) {
    EXPECT_FALSE(installFolderName("harthwick", bad)) << bad;
  }
}

TEST(InstallTest, WindowsInstallerCommandLines) {
  const std::vector<std::string> own = {"--flag", "a b"};
  struct Case {
    InstallMode mode;
    std::vector<std::string> nsis;
    std::string msiMode;
  };
  const Case cases[] = {
      {InstallMode::Passive, {"/P", "/R", "/UPDATE", "/ARGS", "--flag", "a b"}, "/passive"},
      {InstallMode::Quiet, {"/S", "/R", "/UPDATE", "/ARGS", "--flag", "a b"}, "/quiet"},
      {InstallMode::BasicUi, {"/UPDATE", "/ARGS", "--flag", "a b"}, "/qb+"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nsisArguments(c.mode, own), c.nsis);
    EXPECT_EQ(msiCommandLine(c.mode, "C:\\Windows", "C:\\Temp\\harthwick-0.2.0-update\\harthwick.msi", own),
              (std::vector<std::string>{
                  "C:\\Windows\\System32\\msiexec.exe", "/i", "\"C:\\Temp\\harthwick-0.2.0-update\\harthwick.msi\"",
                  c.msiMode, "/promptrestart", "AUTOLAUNCHAPP=True", "LAUNCHAPPARGS=\"\"--flag\" \"a b\"\""}));
  }
  EXPECT_EQ(nsisArguments(InstallMode::Passive, {}), (std::vector<std::string>{"/P", "/R", "/UPDATE", "/ARGS"}));
}

TEST(InstallTest, TakesTheProgramOutOfASoundArchiveOnly) {
  const auto good = makeZip({{"README", "notes"}, {"harthwick", "new program"}});
  const auto program = programFromZip(good, "harthwick");
  ASSERT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(program)) << std::get<std::string>(program);
  EXPECT_EQ(std::get<std::vector<std::uint8_t>>(program), bytes("new program"));

  auto trailing = good;
  trailing.insert(trailing.end(), {'j', 'u', 'n', 'k'});
  const struct {
    const char* name;
    std::vector<std::uint8_t> zip;
    std::string error;
  } cases[] = {
      {"no program", makeZip({{"README", "notes"}}), "the update archive does not hold harthwick"},
      {"entry leaving its folder", makeZip({{"harthwick", "x"}, {"../x", "y"}}),
       "the update archive names a file outside its folder"},
      {"absolute entry", makeZip({{"harthwick", "x"}, {"/etc/x", "y"}}),
       "the update archive names a file outside its folder"},
      {"trailing junk", trailing, "the update is not a valid ZIP archive"},
      {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2),
       "the update is not a valid ZIP archive"},
  };
  for (const auto& c : cases) {
    const auto result = programFromZip(c.zip, "harthwick");
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.name;
    EXPECT_TRUE(std::get<std::string>(result).starts_with(c.error)) << c.name << ": " << std::get<std::string>(result);
  }
}

TEST(InstallTest, ReplacesTheExecutableInOneStep) {
  const fs::path dir = fs::temp_directory_path() / ("harthwick-install-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path target = dir / "harthwick";
  std::ofstream(target) << "old";
  EXPECT_EQ(replaceExecutable(target.string(), bytes("new")), "");
  std::ifstream in(target);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "new");
  struct stat info {};
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // nothing left beside it

  const std::string error = replaceExecutable((dir / "missing" / "harthwick").string(), bytes("new"));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace harthwick::update
