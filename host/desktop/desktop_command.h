// `tessaline desktop`: a fresh machine with the default installation (or
// the drive in --root), Word 6.0 started and active, shown in a real
// window for a person to use; see host/README.md.
#pragma once

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <string>

namespace host {

struct DesktopOptions {
    std::string root;
    std::string script;            // a Lua script run in the machine while the person watches
    std::string record;            // write the person's actions here as a Lua script
    double speed = 1;              // virtual time runs this many times faster than the wall clock
    int scale = 1;                 // each emulated pixel drawn as scale x scale
    std::string screenshotAtExit;  // a PNG of the screen when the person closes the window
    std::string documentsAtExit;   // a folder for the text of Word's documents at the end
    bool printLayout = false;      // the windows and controls on stdout as they change
};

enum DesktopExit { kDesktopOk = 0, kDesktopFailure = 1, kDesktopNoDisplay = 2 };

int desktopCommand(const DesktopOptions& options, std::ostream& out, std::ostream& err);
void addDesktopCommand(CLI::App& app, int& exitStatus);

}  // namespace host
