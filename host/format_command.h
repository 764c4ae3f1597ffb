// `tessaline format`: the download formatter on host files. A fresh machine
// gets the kernel's installation and QUIRAFMT; the host folders of INPUT and
// OUTPUT become drives D: (and E: when they differ), so long host paths
// still fit the formatter's 79-character names.
#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <string>

namespace host {

struct FormatRequest {
    bool bodyOnly = false;
    bool dropRunningHeads = false;
    bool dropPageLines = false;
    bool documentIdLine = false;
    int layout = 3;  // 1, 2, anything else the reflow
    int width = 61;  // layout 2: lines of at most width - 1 characters
    bool append = false;
    std::string input;  // host paths; empty stays empty
    std::string output;
};

// Runs FMT_QRFRM on a fresh machine and returns its result code. Throws
// std::runtime_error when the machine itself fails (not a formatter result).
int16_t formatHostFile(const FormatRequest& request);

// Registers the subcommand; its run sets `exitStatus` to the result code.
void addFormatCommand(CLI::App& app, int& exitStatus);

}  // namespace host
