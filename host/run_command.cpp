/*
 * Runs a Lua script on a new emulated machine and turns the outcome into an exit code. runCommand
 * reads the script from a file or standard input and passes its text to runScriptText, which
 * checks the options, opens the record files, builds the machine and runs the macro. Unless the
 * machine is bare, runInProgram first starts the chosen word processor and then calls the macro
 * inside its task. Usage errors are returned before the machine is built; after that, failures are
 * collected in one exit code while the records are still closed in order.
 */
#include "host/run_command.h"

#include "host/clock_text.h"
#include "host/default_installation.h"
#include "host/dialog_shots.h"
#include "host/idle_watchdog.h"
#include "host/host_file.h"
#include "host/lua/lua_host.h"
#include "host/processor_macro_host.h"
#include "host/word_macro_host.h"

#include "standins/research/control.h"
#include "standins/wordproc/macro_processors.h"
#include "standins/wordproc/processor_windows.h"
#include "standins/wordproc/word_control.h"
#include "standins/wordproc/wordproc_program.h"

#include "platform/kernel/errors.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace host {

namespace {

// A program a macro can run in: Word (6.0 or 2.0), or one of the programs
// of macro_processors.h.
struct HostProgram {
    const char* name;
    const char* wordPath;  // Word's program file; null for the others
    // Set exactly when wordPath is null. runInProgram dereferences it on that condition alone, so
    // a new entry must fill one of the two.
    const standin::wordproc::MacroProcessorKind* processor;
};

// Built at the first call and kept for the whole process, so the entry pointers that
// hostProgramNamed returns stay good.
const std::vector<HostProgram>& hostPrograms()
{
    using namespace standin::wordproc;
    static const std::vector<HostProgram> programs = {
        {"word6", kProgramPath, nullptr},
        {"word2", kWord2ProgramPath, nullptr},
        {"wordperfect60", nullptr, &wordPerfect60()},
        {"wordperfect61", nullptr, &wordPerfect61()},
        {"wordperfect52", nullptr, &wordPerfect52()},
        {"amipro", nullptr, &amiPro()},
    };
    return programs;
}

// Compares the whole name with case, so "Word6" is not found and gives null.
const HostProgram* hostProgramNamed(const std::string& name)
{
    for (const HostProgram& p : hostPrograms())
        if (name == p.name)
            return &p;
    return nullptr;
}

// Starts the program and runs `macro` inside its task; "" or why not.
std::string runInProgram(platform::Machine& machine, const HostProgram& program, LuaHost& lua, WordMacroHost& word,
                         ProcessorMacroHosts& processors, const std::function<void()>& macro)
{
    if (program.wordPath) {
        auto& control = standin::wordproc::WordControl::of(machine);
        // Word is started through its control, which answers with a reason, or with an empty
        // string on success.
        std::string failure = control.start(SW_SHOWNORMAL, program.wordPath);
        if (!failure.empty())
            return failure;
        // Set before the macro is called, so that its first document call already reaches Word.
        lua.macroHost = &word;
        // The macro runs inside Word, as a WordBasic macro does.
        if (!control.inWord([&](standin::wordproc::WordProcessor&) { macro(); }, "the macro in Word"))
            return "Word ended before the macro could run";
        return {};
    }
    const auto& kind = *program.processor;
    // WinExec returns an error code below 32 instead of an instance handle. A missing program file
    // gives 2, for example, and the message then ends in "(error 2)".
    UINT started = WinExec(kind.programPath, SW_SHOWNORMAL);
    if (started < 32)
        return "cannot start " + std::string(kind.programPath) + " (error " + std::to_string(started) + ")";
    auto& programs = standin::wordproc::MacroProcessors::of(machine);
    lua.macroHost = &processors.of(kind.moduleName);
    // The program is entered by its module name, not by what WinExec returned. False means the
    // macro was not run.
    if (!programs.inProgram(
            kind.moduleName, [&](standin::wordproc::ProcessorWindows&) { macro(); },
            std::string("the macro in ") + kind.moduleName))
        return std::string(kind.moduleName) + " ended before the macro could run";
    return {};
}

// Also keeps the conversion to clock ticks in range: 604800 seconds are about 6e14 nanoseconds,
// far below the limit of a 64-bit count.
constexpr double kLongestTimeoutSeconds = 7 * 24 * 3600;  // a week

// The script's name as its messages show it: the file name without folders.
std::string chunkNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

// The names in the order of the table, collected once. The command line checks --in against them,
// so a program added to the table is accepted there too.
const std::vector<std::string>& hostProgramNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const HostProgram& p : hostPrograms())
            n.push_back(p.name);
        return n;
    }();
    return names;
}

int runCommand(const RunOptions& options, std::ostream& out, std::ostream& err)
{
    // A script from standard input has no folder of its own, so the output folder is left as
    // given; if that is empty, runScriptText uses the current folder.
    if (options.script == "-") {
        std::stringstream text;
        text << std::cin.rdbuf();
        // The test is on the input stream, not on `text`: inserting an empty input marks `text` as
        // failed, yet an empty script is accepted.
        if (std::cin.bad()) {
            err << "tessaline run: cannot read the script from standard input\n";
            return kRunUsage;
        }
        return runScriptText(options, "stdin", text.str(), out, err);
    }
    std::string why;
    auto text = readRegularFile(options.script, why);
    if (!text) {
        err << "tessaline run: " << why << "\n";
        return kRunUsage;
    }
    if (options.output.empty()) {
        // The options are const, so the default output folder goes into a copy. The path is made
        // absolute first because a bare name has no parent: "a.lua" gives an empty folder,
        // "/work/a.lua" gives "/work".
        RunOptions inScriptFolder = options;
        std::error_code ec;
        inScriptFolder.output = std::filesystem::absolute(options.script, ec).parent_path().string();
        return runScriptText(inScriptFolder, chunkNameOf(options.script), *text, out, err);
    }
    return runScriptText(options, chunkNameOf(options.script), *text, out, err);
}

// Works in a fixed order: check the options, open the records, build the machine, run, close the
// records. A new check that can end in a usage error belongs before the machine is made.
int runScriptText(const RunOptions& options, const std::string& name, const std::string& text, std::ostream& out,
                  std::ostream& err)
{
    // Checked even for a bare machine, which does not use it. Past this point `program` is not
    // null.
    const HostProgram* program = hostProgramNamed(options.in);
    if (!program) {
        err << "tessaline run: --in names no program the macro can run in: " << options.in << "\n";
        return kRunUsage;
    }
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // along with 0 and negative numbers. Exactly a week is still accepted.
    if (!(options.timeoutSeconds > 0) || options.timeoutSeconds > kLongestTimeoutSeconds) {
        err << "tessaline run: --timeout is a number of seconds above 0, at most " << kLongestTimeoutSeconds << "\n";
        return kRunUsage;
    }
    std::optional<int64_t> date;
    if (options.date) {
        date = parseClockText(*options.date);
        if (!date) {
            err << "tessaline run: --date \"" << *options.date << "\" is not a date and time \"YYYY-MM-DD HH:MM:SS\"\n";
            return kRunUsage;
        }
    }
    // All preludes are read before any of them runs, so an unreadable second one stops the command
    // before the first has had an effect. They keep the order of the command line.
    std::vector<LuaHost::Chunk> preludes;
    for (const std::string& path : options.preludes) {
        std::string why;
        auto prelude = readRegularFile(path, why);
        if (!prelude) {
            err << "tessaline run: the prelude: " << why << "\n";
            return kRunUsage;
        }
        preludes.push_back({chunkNameOf(path), *prelude});
    }
    // The transcript file is opened first, so a path that cannot be
    // written is a usage error before anything runs.
    std::ofstream transcript;
    if (!options.transcript.empty()) {
        transcript.open(options.transcript, std::ios::binary | std::ios::trunc);
        if (!transcript) {
            err << "tessaline run: cannot write the transcript " << options.transcript << ": " << std::strerror(errno)
                << "\n";
            return kRunUsage;
        }
    }
    // A stream that was not asked for stays closed; is_open() further down decides by that whether
    // a sink is set and whether there is a file to close.
    std::ofstream events;
    if (!options.events.empty()) {
        events.open(options.events, std::ios::binary | std::ios::trunc);
        if (!events) {
            err << "tessaline run: cannot write the events " << options.events << ": " << std::strerror(errno) << "\n";
            return kRunUsage;
        }
    }

    // The folder must already exist; it is not made here. An empty value passes and is replaced
    // later.
    if (!options.output.empty() && !std::filesystem::is_directory(options.output)) {
        err << "tessaline run: --out " << options.output << " is not a folder\n";
        return kRunUsage;
    }
    if (!options.shots.empty())
        if (auto why = notAFolder(options.shots)) {
            err << "tessaline run: --shots " << *why << "\n";
            return kRunUsage;
        }
    if (!options.root.empty())
        if (auto why = notAFolder(options.root)) {
            err << "tessaline run: --root " << *why << "\n";
            return kRunUsage;
        }

    platform::MachineOptions mo;
    mo.root = options.root;
    mo.keepRoot = options.keep;
    // Declared after the record streams and before the macro hosts and the Lua host. Locals are
    // destroyed in reverse order, so the machine outlives the hosts that refer to it, and the
    // streams outlive the machine whose sinks write to them.
    platform::Machine machine(mo);
    if (!options.bare)
        platform::install(machine, defaultManifest());
    if (date)
        machine.clock().setTimeOfDay(*date);
    // The seconds are a double, so fractions count: 1.5 becomes a limit of 1500 milliseconds.
    machine.scheduler().setWallClockLimit(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(options.timeoutSeconds)));

    // The records keep a bounded window in memory; the files get them whole.
    auto& research = standin::research::ResearchClientControl::of(machine);
    // The sink writes what it gets without adding a line end, whereas the events' sink below adds
    // one. Both hold references to local streams and are taken off again before those are closed.
    if (transcript.is_open())
        research.transcriptLog().setSink([&transcript](const std::string& line) { transcript << line; });
    if (events.is_open())
        machine.events().setSink(
            [&events](const platform::LoggedEvent& e) { events << platform::eventLine(e) << "\n"; });

    WordMacroHost word(machine);
    ProcessorMacroHosts processors(machine);
    int exit = kRunOk;
    {
        // The block ends the Lua host and the watchdog while the sinks are still set and the
        // record files open. The watchdog's callbacks read `lua`, so it is declared second and
        // destroyed first.
        LuaHost lua(machine);
        IdleWatchdog watchdog(
            machine, [&lua] { return lua.usersDone(); }, [&lua] { return lua.lastFailedStep; });
        // Flushed at each write, so the output so far can be seen while the script is still
        // running.
        lua.write = [&out](const std::string& s) { out << s << std::flush; };
        lua.outputFolder = options.output.empty() ? std::filesystem::path(".") : std::filesystem::path(options.output);
        lua.stepFailureRaises = options.strict;
        // Stays false unless runMain reports success, so a macro that did not run is not taken for
        // one that ended well.
        bool ok = false;
        std::string startFailure;
        auto runMacro = [&] { ok = lua.runMain(name, text, options.args, preludes); };
        // Must come before the run, since macros started from the programs' own tasks look up
        // their host through it.
        routeMacroHosts(lua, machine, word, processors);
        try {
            machine.run("tessaline", [&] {
                // Started inside the run and before any program, so that dialogs shown while the
                // word processor starts are watched for as well.
                if (!options.shots.empty() && !DialogShots::of(machine).start(options.shots))
                    throw std::runtime_error("cannot watch for dialogs to take their pictures");
                if (options.bare) {
                    // No word processor on the drive: the macro runs on its own.
                    runMacro();
                    return;
                }
                startFailure = runInProgram(machine, *program, lua, word, processors, runMacro);
            });
            // Looked at before `ok`, which is false too when the program did not start; the other
            // way round, the reason would be lost and a Lua error printed that does not exist.
            if (!startFailure.empty()) {
                err << "tessaline run: " << startFailure << "\n";
                exit = kRunScriptError;
            } else if (!ok) {
                err << lua.lastError() << "\n";
                exit = kRunScriptError;
            }
        } catch (const platform::DeadlockError& e) {
            err << e.what();
            // A deadlock or the ceiling most often follows a step that failed.
            std::string what = e.what();
            // Added unless the report already has it, and cut to its first line: "no such window"
            // followed by a line end and more text prints just "no such window". Without a line
            // end, find gives npos and the whole text is printed.
            if (!lua.lastFailedStep.empty() && what.find("the last failed step") == std::string::npos)
                err << "the last failed step: " << lua.lastFailedStep.substr(0, lua.lastFailedStep.find('\n')) << "\n";
            exit = kRunDeadlock;
        } catch (const std::exception& e) {
            // The Lua host's error is preferred to the exception's text, which serves when Lua
            // recorded none.
            err << (lua.lastError().empty() ? std::string(e.what()) : lua.lastError()) << "\n";
            exit = kRunScriptError;
        }
    }
    // Reported after failed runs too, since the pictures taken until then are in the folder. The
    // plural follows the count: "1 dialog picture", "0 dialog pictures".
    if (!options.shots.empty()) {
        const DialogShots& shots = DialogShots::of(machine);
        err << "tessaline run: " << shots.taken() << " dialog picture" << (shots.taken() == 1 ? "" : "s") << " in "
            << options.shots << "\n";
        if (!shots.lastError().empty())
            err << "tessaline run: " << shots.lastError() << "\n";
    }
    machine.events().setSink(nullptr);
    // Flushed while the sink is still set, so that what the log holds back reaches the file; once
    // the sink is gone it would not.
    research.transcriptLog().flush();
    research.transcriptLog().setSink(nullptr);
    // A record that could not be written whole fails a run that was otherwise fine.
    auto closeRecord = [&](std::ofstream& file, const char* what, const std::string& path) {
        if (!file.is_open())
            return;
        // Closing writes out what is buffered. A stream keeps its error state, so the one test
        // after it also catches a write that failed early in the run.
        file.close();
        if (!file) {
            err << "tessaline run: cannot write the " << what << " " << path << "\n";
            // Replaces success alone: a run that ended in a deadlock keeps that code, and the
            // message is printed in both cases.
            if (exit == kRunOk)
                exit = kRunScriptError;
        }
    };
    closeRecord(events, "events", options.events);
    closeRecord(transcript, "transcript", options.transcript);
    // With --root the caller chose the folder and knows it; a kept temporary one has to be named
    // here to be found.
    if (options.keep && options.root.empty())
        err << "tessaline run: the machine's drive is kept in " << machine.root().string() << "\n";
    return exit;
}

}  // namespace host
