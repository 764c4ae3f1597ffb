// `tessaline demo [--out DIR]`. For now it runs a smaller road: it formats
// the shipped sample download in the three layouts into DIR and says what it
// did. The full demo (a citation check and a search from a word processor
// against the sample service) replaces it once those pieces land.
#pragma once

#include <CLI/CLI.hpp>

namespace host {

void addDemoCommand(CLI::App& app, int& exitStatus);

}  // namespace host
