/*
 * Checks the options and opens the host files first, so a bad command line ends before a machine
 * is built. One machine task then opens the window, starts Word, ties virtual time to the wall
 * clock and hands control to DesktopSession until the person closes the window. That task returns
 * no status: it leaves its troubles in `noDisplay` and `failure`, which become the exit status
 * once machine.run is back. The recording goes to disk at the very end, from the steps the
 * recorder collected.
 */
#include "host/desktop/desktop_command.h"

#include "host/default_installation.h"
#include "host/desktop/desktop_session.h"
#include "host/desktop/sdl_screen.h"
#include "host/desktop/session_recorder.h"
#include "host/desktop/wall_pacer.h"
#include "host/host_file.h"
#include "host/lua/lua_host.h"
#include "host/processor_macro_host.h"
#include "host/word_macro_host.h"

#include "standins/wordproc/word_control.h"
#include "standins/wordproc/word_processor.h"

#include "platform/gdi/png_io.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/geometry.h"
#include "platform/user/masked_pictures.h"
#include "platform/user/screen_image.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace host {

namespace {

// False when the file cannot be opened, and `text` then keeps its old value. An empty file is a
// success with empty text.
bool readFile(const std::string& path, std::string& text)
{
    // Binary, so the bytes and line ends arrive as they are in the file.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// A document's name as a host file name: letters, digits, dots and dashes.
std::string fileNameOf(const std::string& name, size_t index)
{
    std::string out;
    // The cast matters: isalnum is undefined for a negative char, which a letter above 0x7F may
    // be. "Plan 2/3.doc" becomes "Plan_2_3.doc", and with the ending added below
    // "Plan_2_3.doc.txt".
    for (char c : name)
        out += (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') ? c : '_';
    // A name that is empty or made of dots alone says nothing as a file name, so its place in the
    // list stands in: ".." at index 2 gives "document3.txt".
    if (out.empty() || out.find_first_not_of('.') == std::string::npos)
        out = "document" + std::to_string(index + 1);
    return out + ".txt";
}

// The text of each of Word's documents into `folder`; "" or what failed.
std::string saveDocuments(platform::Machine& machine, const std::string& folder)
{
    std::error_code ec;
    // With an error code the call does not throw for a folder it cannot make; that shows below,
    // when a document's file cannot be written.
    std::filesystem::create_directories(folder, ec);
    std::string failure;
    bool ran = standin::wordproc::WordControl::of(machine).inWord(
        [&](standin::wordproc::WordProcessor& word) {
            const auto& documents = word.documents();
            for (size_t i = 0; i < documents.size(); ++i) {
                std::filesystem::path path = std::filesystem::path(folder) / fileNameOf(documents[i]->name(), i);
                std::ofstream out(path, std::ios::binary | std::ios::trunc);
                out << documents[i]->text();
                // One test covers a failed open and a failed insertion, as both leave the stream
                // in a failed state. The loop goes on to the other documents, and the last failure
                // is the one returned.
                if (!out)
                    failure = "cannot write " + path.string();
            }
        },
        "saving the documents at the end of the desktop session");
    return ran ? failure : "Word no longer runs: no documents to save";
}

}  // namespace

// Status 2 also stands for a refused option, an unreadable script and a recording file that cannot
// be opened, not just for a missing display. Status 1 is for what fails later, from starting Word
// to writing the results.
int desktopCommand(const DesktopOptions& options, std::ostream& out, std::ostream& err)
{
    // Written as a negation so that NaN is refused too: NaN > 0 is false, while a plain speed <= 0
    // test would let it through.
    if (!(options.speed > 0) || options.speed > 1000) {
        err << "tessaline desktop: --speed must lie above 0 and at most 1000\n";
        return kDesktopNoDisplay;
    }
    if (options.scale < 1 || options.scale > 4) {
        err << "tessaline desktop: --scale must be 1 to 4\n";
        return kDesktopNoDisplay;
    }
    if (!options.root.empty())
        if (auto why = notAFolder(options.root)) {
            err << "tessaline desktop: --root " << *why << "\n";
            return kDesktopNoDisplay;
        }
    std::string scriptText;
    if (!options.script.empty() && !readFile(options.script, scriptText)) {
        err << "tessaline desktop: cannot read " << options.script << "\n";
        return kDesktopNoDisplay;
    }
    // Opened, and so emptied, before the session: a path that cannot be written is reported before
    // the person has done any work. The steps are written after the session.
    std::ofstream record;
    if (!options.record.empty()) {
        record.open(options.record, std::ios::binary | std::ios::trunc);
        if (!record) {
            err << "tessaline desktop: cannot write the recording " << options.record << "\n";
            return kDesktopNoDisplay;
        }
    }

    platform::MachineOptions mo;
    mo.root = options.root;
    platform::Machine machine(mo);
    platform::install(machine, defaultManifest());
    // A person may stay as long as they like.
    machine.scheduler().ceilingMs = UINT64_MAX;

    WordMacroHost word(machine);
    ProcessorMacroHosts processors(machine);
    LuaHost lua(machine);
    // Flushed at each write, so the script's output shows while the session is still running.
    lua.write = [&out](const std::string& s) { out << s << std::flush; };
    lua.macroHost = &word;
    routeMacroHosts(lua, machine, word, processors);
    std::optional<SessionRecorder> recorder;
    if (record.is_open())
        recorder.emplace(machine);

    std::string noDisplay, failure;
    bool scriptOk = true;
    try {
        machine.run("desktop", [&] {
            // Owned by the task's function, so the window is closed again on each way out of it,
            // before the messages further down are printed.
            std::unique_ptr<SdlScreen> screen = SdlScreen::open(options.scale, noDisplay);
            if (!screen)
                return;
            auto& control = standin::wordproc::WordControl::of(machine);
            failure = control.start(SW_SHOWNORMAL);
            if (!failure.empty())
                return;
            WallPacer pacer(
                options.speed, machine.clock().elapsed(), [] { return WallPacer::Clock::now(); },
                [](WallPacer::Clock::time_point until) { std::this_thread::sleep_until(until); });
            // The hook refers to `pacer`, a local of this function, so it must be taken off the
            // scheduler before the function returns.
            machine.scheduler().onIdle([&pacer](uint64_t, uint64_t due) { pacer.paceTo(due); });
            if (!scriptText.empty())
                machine.startTask("script", [&] {
                    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the
                    // whole path is the name; "demos/letter.lua" gives "letter.lua".
                    std::string name = options.script.substr(options.script.find_last_of('/') + 1);
                    control.inWord(
                        [&](standin::wordproc::WordProcessor&) { scriptOk = lua.runMain(name, scriptText, {}); },
                        "the script in WINWORD");
                    if (!scriptOk)
                        err << lua.lastError() << "\n" << std::flush;
                });
            DesktopSession session(machine, *screen, options.speed, options.printLayout ? &out : nullptr,
                                   recorder ? &*recorder : nullptr);
            // Runs at each request to close, including one a program then refuses, so a later
            // request writes the picture and the documents anew.
            session.run([&] {
                if (!options.screenshotAtExit.empty()) {
                    platform::gdi::Surface shot(platform::user::kScreenWidth, platform::user::kScreenHeight);
                    // A picture that leaves the machine: the logon ID in asterisks.
                    platform::user::composeMaskedScreen(machine, shot);
                    std::string error;
                    if (!platform::gdi::writePng(shot, options.screenshotAtExit, &error))
                        failure = "cannot write " + options.screenshotAtExit + ": " + error;
                }
                if (!options.documentsAtExit.empty())
                    if (std::string why = saveDocuments(machine, options.documentsAtExit); !why.empty())
                        failure = why;
            });
            machine.scheduler().onIdle(nullptr);
            // Done while the machine still runs, because the recorder asks it about menus and
            // windows. Keys it still holds back become a step here, in time for script() below.
            if (recorder)
                recorder->finish();
        });
    } catch (const platform::DeadlockError& e) {
        err << e.what();
        return kDesktopFailure;
    } catch (const std::exception& e) {
        err << "tessaline desktop: " << e.what() << "\n";
        return kDesktopFailure;
    }
    if (!noDisplay.empty()) {
        err << "tessaline desktop: cannot open a window on the display (" << noDisplay
            << "); the desktop needs a graphical display (DISPLAY), for example Xvfb\n";
        return kDesktopNoDisplay;
    }
    // Comes before the `failure` check, so a picture or document that could not be saved does not
    // cost the person the recording.
    if (recorder) {
        record << recorder->script();
        // Closing flushes what is still buffered, and a failed flush sets the stream's fail state;
        // the test therefore has to follow the close.
        record.close();
        if (!record) {
            err << "tessaline desktop: cannot write the recording " << options.record << "\n";
            return kDesktopFailure;
        }
    }
    if (!failure.empty()) {
        err << "tessaline desktop: " << failure << "\n";
        return kDesktopFailure;
    }
    return kDesktopOk;
}

void addDesktopCommand(CLI::App& app, int& exitStatus)
{
    // Shared because the parser fills these fields and runs the callback after this function has
    // returned. The callback's copy keeps them alive; `exitStatus` is held by reference and must
    // outlive the parse.
    auto options = std::make_shared<DesktopOptions>();
    CLI::App* sub =
        app.add_subcommand("desktop", "Show the machine in a window for a person to use (Word 6.0 started)");
    sub->add_option("--root", options->root, "Keep the machine's drive in DIR");
    sub->add_option("--script", options->script, "Run this Lua script in the machine while you watch");
    sub->add_option("--record", options->record, "Write what you do as a Lua script for `tessaline run`");
    sub->add_option("--speed", options->speed, "Run virtual time N times faster than the wall clock")
        ->capture_default_str();
    sub->add_option("--scale", options->scale, "Draw each pixel N times larger (1 to 4)")->capture_default_str();
    sub->add_option("--screenshot-at-exit", options->screenshotAtExit, "Save a PNG of the screen when you close it");
    sub->add_option("--documents-at-exit", options->documentsAtExit,
                    "Save the text of Word's documents into DIR when you close it");
    sub->add_flag("--print-layout", options->printLayout,
                  "Print the windows and controls on the screen as they change");
    sub->callback([options, &exitStatus] { exitStatus = desktopCommand(*options, std::cout, std::cerr); });
}

}  // namespace host
