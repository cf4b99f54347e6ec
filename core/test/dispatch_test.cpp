#include "harthwick/dispatch.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/run_cli.hpp"

using harthwick::dispatch::call;
using harthwick::test::runCli;
using testing::HasSubstr;

TEST(Dispatch, RunsAnOperation) {
  const auto out = call("xpForLevel", R"({"level":99})");
  ASSERT_TRUE(out.ok) << out.text;
  EXPECT_EQ(out.text, "13034431");
  EXPECT_EQ(call("levelForXp", R"({"xp":83})").text, "2");
}

TEST(Dispatch, BadInputIsAnErrorNamingTheProblem) {
  struct Case { const char* op; const char* args; const char* message; };
  const Case cases[] = {
      {"xpForLevl", "{}", "unknown operation \"xpForLevl\""},
      {"xpForLevel", "{\"level\":", "arguments are not valid JSON"},
      {"xpForLevel", "[1,2]", "arguments must be a JSON object, got array"},
      {"xpForLevel", "{\"level\":\"99\"}", "field \"level\" must be a number, got string"},
      {"xpForLevel", "{\"lvl\":99}", "unknown field \"lvl\" (expected one of: level)"},
      {"xpForLevel", "{}", "missing field \"level\""},
      {"xpForLevel", "", "missing field \"level\""},
      {"levelForXp", "\xff\xfe", "arguments are not valid JSON"},
  };
  for (const auto& c : cases) {
    const auto out = call(c.op, c.args);
    EXPECT_FALSE(out.ok) << c.args;
    EXPECT_THAT(out.text, HasSubstr(c.message)) << c.args;
    EXPECT_EQ(out.text.find('\n'), std::string::npos);
  }
}

TEST(Dispatch, ListsEveryOperationSorted) {
  const auto ops = harthwick::dispatch::operations();
  ASSERT_FALSE(ops.empty());
  for (size_t i = 1; i < ops.size(); ++i) EXPECT_LT(ops[i - 1].name, ops[i].name);
}

TEST(Cli, PrintsTheResultOrFailsWithExitCodeTwo) {
  auto run = runCli({"xpForLevel", R"({"level":99})"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "13034431\n");

  run = runCli({"levelForXp"}, R"({"xp": 13034430})");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "98\n");

  struct Case { std::initializer_list<std::string> args; const char* message; };
  const Case failures[] = {
      {{"noSuchOp", "{}"}, "harthwick-calc: noSuchOp: unknown operation \"noSuchOp\" (see --list)\n"},
      {{"xpForLevel", "{nope"}, "harthwick-calc: xpForLevel: arguments are not valid JSON\n"},
      {{"xpForLevel", R"({"level":true})"}, "harthwick-calc: xpForLevel: field \"level\" must be a number, got boolean\n"},
      {{}, "harthwick-calc: expected OPERATION [JSON]; try --help\n"},
  };
  for (const auto& c : failures) {
    run = runCli(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_EQ(run.out, c.message);
  }
}

TEST(Cli, HelpAndList) {
  auto run = runCli({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(run.out, HasSubstr("harthwick-calc xpForLevel '{\"level\":99}'"));
  run = runCli({"--list"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(run.out, HasSubstr("levelForXp\t"));
}
