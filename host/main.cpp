// The tessaline command: one subcommand per file (format_command.cpp,
// demo_command.cpp); this file only wires them to the command line.
#include "host/demo_command.h"
#include "host/format_command.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Tessaline: the QUIRA-MERVA research integration on an emulated Windows 3.1", "tessaline"};
    app.set_version_flag("--version", std::string("tessaline ") + TESSALINE_VERSION);
    app.require_subcommand(1);
    int exitStatus = 0;
    host::addFormatCommand(app, exitStatus);
    host::addDemoCommand(app, exitStatus);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kUsageError;
    }
    return exitStatus;
}
