// Bad usage: exit status 2 and one line on standard error that says what is wrong; --help on every command. The
// program has no translations beside it, so it speaks Russian, its own language.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/CliProgram.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

TEST(CliUsageTest, BadUsageExitsWithTwoAndOneLine) {
    TempDir dir;
    const CliProgram program(dir.Path() / "program");
    struct Case {
        std::vector<std::string> arguments;
        const char* says;  // a piece of the line
    };
    const Case cases[] = {
        {{"frobnicate"}, "нет команды \"frobnicate\""},
        {{"list"}, "не указан обязательный параметр FOLDER"},
        {{"list", "a", "b"}, "b"},
        {{"show", "unit.morvex", "--frob"}, "--frob"},
        {{"install", "unit.morvex"}, "--mod FOLDER или --mod-name NAME"},
        {{"install", "unit.morvex", "--mod", "m", "--mod-name", "n"}, "--mod нельзя указывать вместе с --mod-name"},
        {{"check", "unit.morvex", "--mod", "m", "--switch-folder", "x", "--relative"}, "нельзя указывать вместе с"},
        {{"restore", "extra"}, "лишний аргумент: extra"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& argument : c.arguments) line += argument + " ";
        SCOPED_TRACE(line);
        const CliResult result = program.Run(c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        ASSERT_FALSE(result.err.empty());
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(result.err.back(), '\n');
        EXPECT_EQ(result.err.rfind("morvex: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    }
}

TEST(CliUsageTest, EveryCommandHasHelp) {
    TempDir dir;
    const CliProgram program(dir.Path() / "program");
    for (const char* command : {"list", "show", "check", "install", "restore"}) {
        SCOPED_TRACE(command);
        const CliResult result = program.Run({command, "--help"});
        EXPECT_EQ(result.status, 0);
        EXPECT_NE(result.out.find(std::string("morvex ") + command), std::string::npos) << result.out;
    }
    EXPECT_EQ(program.Run({"--help"}).status, 0);
}

// With nothing to do (a double-click), with "/?" as on Windows, and --version.
TEST(CliUsageTest, NoArgumentsAndSlashQuestionShowTheHelpAndVersionSaysTheVersion) {
    TempDir dir;
    const CliProgram program(dir.Path() / "program");
    const CliResult help = program.Run({"--help"});
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"/?"}}) {
        const CliResult result = program.Run(arguments);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, help.out);
        EXPECT_EQ(result.err, "");
    }
    EXPECT_NE(help.out.find("install"), std::string::npos);
    const CliResult version = program.Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "morvex (Morvex Unit Browser) 0.5\n");
}

}  // namespace
}  // namespace morvex::test
