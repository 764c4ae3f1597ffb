// tessaline: the one command of the system's emulated world.
#include "host/corpus_command.h"
#include "host/demo_command.h"
#include "host/desktop/desktop_command.h"
#include "host/format_command.h"
#include "host/run_command.h"

#include <CLI/CLI.hpp>

#include "host/lua/name_suggestion.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kVersion = "tessaline 0.1.0";

constexpr const char* kRunFooter =
    "Every Lua function a script can call is described, with an example, in host/API.md;\n"
    "runnable scripts to start from are in examples/.\n"
    "\n"
    "Exit codes of run:\n"
    "  0  the script ran to its end\n"
    "  1  a script error (message and traceback on standard error)\n"
    "  2  a usage error\n"
    "  3  a deadlock, 10 idle virtual minutes, the virtual time ceiling or the --timeout\n"
    "     limit of real time (with the machine's report)";

void addRunCommand(CLI::App& app, host::RunOptions& run)
{
    auto* cmd = app.add_subcommand("run", "Run a Lua script on a fresh machine with the default installation");
    cmd->add_option("script", run.script, "The script (SCRIPT.lua; - reads it from standard input)")->required();
    cmd->add_option("args", run.args, "Arguments, passed to the script as ... and arg");
    // One file per --prelude, so the script and its arguments after it stay
    // the script's.
    cmd->add_option("--prelude", run.preludes, "Run this script first, in the same state (may be given more than once)")
        ->allow_extra_args(false);
    cmd->add_option("--root", run.root, "Keep the machine's drive in DIR");
    cmd->add_flag("--keep", run.keep, "Keep the temporary drive folder");
    cmd->add_flag("--bare", run.bare, "Start without the default installation");
    cmd->add_option("--transcript", run.transcript, "Write the research client's transcript to FILE");
    cmd->add_option("--events", run.events, "Write the machine's event log to FILE as it grows");
    cmd->add_option("--shots", run.shots, "Save a PNG of each dialog when it first shows");
    cmd->add_option("--out", run.output,
                    "The folder Screenshot and DesktopScreenshot write in, and only in (default: the script's folder)");
    cmd->add_option("--date", run.date, "The machine's clock of day, \"YYYY-MM-DD HH:MM:SS\"");
    cmd->add_flag("--strict", run.strict, "A failed step raises its reason (Opt(\"StepFailure\", \"raise\"))");
    cmd->add_option("--in", run.in, "The program the macro runs in (default word6)")
        ->check(CLI::IsMember(host::hostProgramNames()));
    cmd->add_option("--timeout", run.timeoutSeconds,
                    "Stop the run after SECONDS of real time with the machine's report (exit 3)")
        ->capture_default_str();
    cmd->footer(kRunFooter);
    cmd->prefix_command(false);
    cmd->positionals_at_end(true);
}

// A usage error in the system's words: the command, the message (never
// CLI11's class name for it) and the command's usage.
std::string usageError(const CLI::App* app, const CLI::Error& e)
{
    std::string command = "tessaline";
    const CLI::App* at = app;
    while (at && !at->get_subcommands().empty()) {
        at = at->get_subcommands().front();
        command += " " + at->get_name();
    }
    return command + ": " + e.what() + "\n\n" + app->help();
}

// "tessaline runn": the nearest command's name, before CLI11 reads it as an
// extra argument and asks for a command.
std::optional<std::string> unknownCommand(CLI::App& app, int argc, char** argv)
{
    if (argc < 2 || argv[1][0] == '-' || argv[1][0] == '\0')
        return std::nullopt;
    std::vector<std::string> names;
    for (const CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; }))
        names.push_back(sub->get_name());
    std::string given = argv[1];
    if (std::find(names.begin(), names.end(), given) != names.end())
        return std::nullopt;
    std::string message = "tessaline: there is no command \"" + given + "\"";
    if (auto near = host::closestName(given, names))
        message += "; did you mean " + *near + "?";
    std::string all;
    for (const auto& n : names)
        all += (all.empty() ? "" : ", ") + n;
    return message + "\nThe commands are " + all + "; tessaline --help says more.\n";
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Tessaline: research sessions from word processors, on an emulated Windows 3.1"};
    app.set_version_flag("--version", kVersion);
    app.require_subcommand(1);
    // A usage error shows the usage of the command it was made in.
    app.failure_message(usageError);
    host::RunOptions run;
    addRunCommand(app, run);
    int exitStatus = 0;  // set by the format and demo commands, which run as they are parsed
    host::addFormatCommand(app, exitStatus);
    host::addDemoCommand(app, exitStatus);
    host::addDesktopCommand(app, exitStatus);
    host::addCorpusCommand(app, exitStatus);
    // After the commands, which would inherit it: only run's is the same.
    app.footer(kRunFooter);
    if (auto unknown = unknownCommand(app, argc, argv)) {
        std::cerr << *unknown;
        return host::kRunUsage;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return (e.get_exit_code() == 0) ? 0 : (code == 0 ? 0 : host::kRunUsage);
    }
    if (app.got_subcommand("run"))
        return host::runCommand(run, std::cout, std::cerr);
    return exitStatus;
}
