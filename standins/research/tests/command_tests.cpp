#include "standins/research/commands.h"

#include <gtest/gtest.h>

using namespace standin::research;
using Kind = ClientCommand::Kind;

TEST(Commands, TheFourCommandsAndTheirArguments)
{
    struct Row {
        std::string text;
        Kind kind;
        std::vector<std::string> arguments;
    };
    const Row rows[] = {
        {"[SIGNON(QMV100A,ACME-1)]", Kind::SignOn, {"QMV100A", "ACME-1"}},
        {"[signon(QMV100A,AB,12)]", Kind::SignOn, {"QMV100A", "AB,12"}},
        {"[SIGNON(,)]", Kind::SignOn, {"", ""}},
        {"[SIGNOFF()]", Kind::SignOff, {}},
        {" [SIGNOFF()]\r\n", Kind::SignOff, {}},
        {"[CLIENT(ACME 1)]", Kind::Client, {"ACME 1"}},
        {"[CLIENT()]", Kind::Client, {""}},
        {"[EXECUTE(.ss;.es)]", Kind::Execute, {".ss", ".es"}},
        {"[EXECUTE(n)]", Kind::Execute, {"n"}},
        {"[EXECUTE(.ns;.BO;QUIRACITE(100 ABC 200) AND SMITH;.ci)]",
         Kind::Execute,
         {".ns", ".BO", "QUIRACITE(100 ABC 200) AND SMITH", ".ci"}},
        {"[EXECUTE(.ns;.FR;DUTY;=5;25;;.kw)]", Kind::Execute, {".ns", ".FR", "DUTY", "=5", "25", "", ".kw"}},
        {"[EXECUTE(.ns;X; )]", Kind::Execute, {".ns", "X", " "}},
    };
    for (const Row& row : rows) {
        auto parsed = parseCommand(row.text);
        auto* cmd = std::get_if<ClientCommand>(&parsed);
        ASSERT_NE(cmd, nullptr) << row.text << ": " << std::get<std::string>(parsed);
        EXPECT_EQ(cmd->kind, row.kind) << row.text;
        EXPECT_EQ(cmd->arguments, row.arguments) << row.text;
    }
}

TEST(Commands, RefusalsSayWhy)
{
    struct Row {
        std::string text;
        const char* reason;
    };
    // The length rows stand just past their limits: 8 characters for a logon ID of 7, 33 for a
    // client of 32, 257 for an entry of 256. The row of 600 breaks both the entry limit and the
    // command limit, and must be refused for the command's length, so that check has to come
    // first.
    const Row rows[] = {
        {"[FOO()]", "unknown command FOO"},
        {"[(x)]", "unknown command (no name)"},
        {"SIGNOFF()", "a command is written [NAME(arguments)]"},
        {"[SIGNOFF]", "a command is written [NAME(arguments)]"},
        {"[SIGNOFF()", "a command is written [NAME(arguments)]"},
        {"[SIGNOFF(x)]", "SIGNOFF takes no arguments"},
        {"[SIGNON(QMV100A)]", "SIGNON takes a logon ID and a client: [SIGNON(id,client)]"},
        {"[SIGNON(QMV100AB,C)]", "a logon ID has at most 7 letters and digits"},
        {"[SIGNON(QMV 10A,C)]", "a logon ID has at most 7 letters and digits"},
        {"[CLIENT(" + std::string(33, 'c') + ")]", "a client identifier has at most 32 characters"},
        {"[EXECUTE(" + std::string(257, 'e') + ")]", "an entry is longer than 256 characters"},
        {"[EXECUTE(" + std::string(600, 'e') + ")]", "the command is longer than 512 characters"},
        {"[EXECUTE(.cl)][SIGNOFF()]", "one command at a time"},
        {std::string("[EXECUTE(\t)]"), "the command holds a control character"},
        {"", "a command is written [NAME(arguments)]"},
    };
    for (const Row& row : rows) {
        auto parsed = parseCommand(row.text);
        auto* reason = std::get_if<std::string>(&parsed);
        ASSERT_NE(reason, nullptr) << "accepted: " << row.text;
        EXPECT_EQ(*reason, row.reason) << row.text;
    }
    // The length 16 is given because a string built from the literal alone would stop at the zero:
    // 11 characters of command, the terminator and 4 of junk.
    EXPECT_TRUE(std::holds_alternative<ClientCommand>(parseCommand(std::string("[SIGNOFF()]\0junk", 16))))
        << "the text ends at its terminator";
}
