/*
 * Checks the dispatcher both directly and through the command-line program. Direct calls look at
 * the result text, at the wording of errors and at how numbers are printed; the program's tests
 * add exit codes and exact output. Most cases sit in small tables that a loop runs through.
 */
#include "harthwick/dispatch.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "support/run_cli.hpp"

using harthwick::dispatch::call;
using harthwick::test::runCli;
using testing::HasSubstr;

TEST(Dispatch, RunsAnOperation) {
  const auto out = call("xpForLevel", R"({"level":99})");
  ASSERT_TRUE(out.ok) << out.text;
  EXPECT_EQ(out.text, "13034431");
  // 83 XP is the very first point of level 2, so this pins the lower edge of a level.
  EXPECT_EQ(call("levelForXp", R"({"xp":83})").text, "2");
}

TEST(Dispatch, BadInputIsAnErrorNamingTheProblem) {
  struct Case {
    const char* op;
    const char* args;
    const char* message;
  };
  // The rows cover each stage at which a call can fail: the operation name, the JSON syntax, the
  // argument object, and then its fields. An empty argument string counts as an object without
  // fields, so it reports the missing field. 1e400 is valid JSON but beyond a double, and the
  // message repeats the number as it was written.
  const Case cases[] = {
      {"xpForLevl", "{}", "unknown operation \"xpForLevl\""},
      {"xpForLevel", "{\"level\":", "arguments are not valid JSON"},
      {"xpForLevel", "[1,2]", "arguments must be a JSON object, got array"},
      {"xpForLevel", "{\"level\":\"99\"}", "field \"level\" must be a number, got string"},
      {"xpForLevel", "{\"lvl\":99}", "unknown field \"lvl\" (expected one of: level)"},
      {"xpForLevel", "{}", "missing field \"level\""},
      {"xpForLevel", "", "missing field \"level\""},
      {"levelForXp", "\xff\xfe", "arguments are not valid JSON"},
      {"xpForLevel", "{\"level\":1e400}", "arguments hold a number too large for a double (1e400)"},
      {"clampXpInput", "{\"value\":-2.5E+999}", "arguments hold a number too large for a double (-2.5E+999)"},
  };
  for (const auto& c : cases) {
    const auto out = call(c.op, c.args);
    EXPECT_FALSE(out.ok) << c.args;
    EXPECT_THAT(out.text, HasSubstr(c.message)) << c.args;
    // An error has to stay on one line.
    EXPECT_EQ(out.text.find('\n'), std::string::npos);
  }
}

TEST(Dispatch, PrintsWholeNumbersWithoutAFraction) {
  struct Case {
    const char* op;
    const char* args;
    const char* result;
  };
  // The long fraction shows that digits are not cut off, 1e300 is limited to the XP maximum and
  // printed without an exponent, and negative zero loses its sign.
  const Case cases[] = {
      {"clampLevelInput", R"({"value":50})", "50"},
      {"herblore.expectedYieldPerSeed", R"({"herbId":"ranarr","farmingLevel":99,"compost":"ultracompost"})",
       "9.197604790419161"},
      {"clampXpInput", R"({"value":1e300})", "200000000"},
      {"clampXpInput", R"({"value":-0.0})", "0"},
  };
  for (const auto& c : cases) {
    const auto out = call(c.op, c.args);
    ASSERT_TRUE(out.ok) << out.text;
    EXPECT_EQ(out.text, c.result) << c.args;
  }
  // Nested too: one field holds 37.5 for one tree and 85 for the next.
  const auto data = call("woodcutting.data", "{}");
  ASSERT_TRUE(data.ok) << data.text;
  // The closing brace is part of the match, so 85.0 would fail here.
  EXPECT_THAT(data.text, HasSubstr(R"("xpPerLog":85})"));
  EXPECT_THAT(data.text, HasSubstr(R"("xpPerLog":37.5})"));
  // Together these two searches cover a needless fraction before another field and at the end of
  // an object.
  EXPECT_EQ(data.text.find(".0,"), std::string::npos);
  EXPECT_EQ(data.text.find(".0}"), std::string::npos);
}

TEST(Dispatch, ListsEveryOperationSorted) {
  const auto ops = harthwick::dispatch::operations();
  ASSERT_FALSE(ops.empty());
  // Strictly less, so a name registered twice fails as well as a wrong order.
  for (size_t i = 1; i < ops.size(); ++i) EXPECT_LT(ops[i - 1].name, ops[i].name);
}

TEST(Cli, PrintsTheResultOrFailsWithExitCodeTwo) {
  auto run = runCli({"xpForLevel", R"({"level":99})"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "13034431\n");

  // The JSON is passed apart from the argument list here. One XP short of level 99 must still give
  // 98.
  run = runCli({"levelForXp"}, R"({"xp": 13034430})");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "98\n");

  struct Case {
    std::initializer_list<std::string> args;
    const char* message;
  };
  const Case failures[] = {
      {{"noSuchOp", "{}"}, "harthwick-calc: noSuchOp: unknown operation \"noSuchOp\" (see --list)\n"},
      {{"xpForLevel", "{nope"}, "harthwick-calc: xpForLevel: arguments are not valid JSON\n"},
      {{"xpForLevel", R"({"level":true})"},
       "harthwick-calc: xpForLevel: field \"level\" must be a number, got boolean\n"},
      {{}, "harthwick-calc: expected OPERATION [JSON]; try --help\n"},
  };
  for (const auto& c : failures) {
    run = runCli(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    // Compared in full, including the program's prefix and the final newline.
    EXPECT_EQ(run.out, c.message);
  }
}

TEST(Cli, VersionIsTheProjectVersion) {
  std::ifstream cmakeLists(HARTHWICK_SOURCE_DIR "/CMakeLists.txt");
  // The match below refers into this string, so it has to stay alive until the version is used.
  const std::string text{std::istreambuf_iterator<char>(cmakeLists), std::istreambuf_iterator<char>()};
  std::smatch version;
  // Stops the test if the file could not be read or the pattern is gone; version[1] would be empty
  // otherwise.
  ASSERT_TRUE(std::regex_search(text, version, std::regex(R"(project\(harthwick VERSION ([0-9.]+))")));
  const auto run = runCli({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "harthwick-calc " + version[1].str() + "\n");
}

TEST(Cli, HelpAndList) {
  auto run = runCli({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(run.out, HasSubstr("harthwick-calc xpForLevel '{\"level\":99}'"));
  run = runCli({"--list"});
  EXPECT_EQ(run.exitCode, 0);
  // The tab shows that the name is followed by another column.
  EXPECT_THAT(run.out, HasSubstr("levelForXp\t"));
}
