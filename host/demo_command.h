// `tessaline demo [--out DIR]`: the main job on the embedded default. Two
// roads: the download formatter on the shipped sample download, and a
// research session inside the Word stand-in (demo/research_session.lua, a
// script the program holds): a citation check with the shipped macro and a
// Boolean search, each started in the research dialog by a scripted user.
// Everything it writes goes into DIR.
#pragma once

#include <CLI/CLI.hpp>

namespace host {

void addDemoCommand(CLI::App& app, int& exitStatus);

}  // namespace host
