// The floating toolbar "QUIRA-MERVA Office" on the machine's drive: the
// program QUIRABAR.EXE (module "QUIRABAR") in the research client's folder,
// where the default configuration's [Toolbar] Path names it.
//
// Only what the system relies on: its window (class kToolbarClass, titled
// "QUIRA-MERVA Office", shown as WinExec asked) and that starting it starts
// the research client beside it when that is not running. WM_CLOSE ends it.
// A second start leaves the running toolbar alone.
//
// Not written yet: its buttons, registering its window with the core
// library and starting the launcher.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"

namespace standin::toolbar {

constexpr const char* kProgramPath = "C:\\QUIRA\\QUIRABAR.EXE";
constexpr const char* kModuleName = "QUIRABAR";
constexpr const char* kToolbarClass = "QuiraBar";
constexpr const char* kToolbarTitle = "QUIRA-MERVA Office";
// The research client it starts: this program file's folder holds it.
constexpr const char* kResearchClientFile = "QUIRA.EXE";
constexpr const char* kResearchClientModule = "QUIRA";

const platform::Image& toolbarImage();

// The toolbar's program file for the default installation.
platform::Manifest toolbarManifest();

}  // namespace standin::toolbar
