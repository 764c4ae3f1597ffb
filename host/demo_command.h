// `tessaline demo [--out DIR]`: the main job on the embedded default, as far
// as the system has grown. For now two roads: the download formatter on the
// shipped sample download, and a citation check's road from the Word
// stand-in through DDE to the research client stand-in, with each screen
// pasted into Word (demo/citation_road.lua, a script the program holds).
// Everything it writes goes into DIR. The full demo (a citation check and a
// search from a word processor's macro, through the research dialog)
// replaces them once the core library's session lands.
#pragma once

#include <CLI/CLI.hpp>

namespace host {

void addDemoCommand(CLI::App& app, int& exitStatus);

}  // namespace host
