// `tessaline run SCRIPT.lua [ARG...]`: a script on a fresh machine.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace host {

// Long enough for any session a script plays (they take seconds), short
// enough that a script that never waits does not hold a CI machine.
inline constexpr double kDefaultTimeoutSeconds = 600;

struct RunOptions {
    std::string script;                 // host path of the script
    std::vector<std::string> args;      // reach the script as ... and arg
    std::vector<std::string> preludes;  // host paths of scripts run first, in order
    std::string root;                   // keep the machine's drive here
    bool keep = false;                  // keep the temporary drive folder
    bool bare = false;                  // no default installation
    std::string transcript;             // write the research client's transcript here
    std::string events;                 // write the machine's event log here, as it grows
    std::string shots;                  // a PNG of each dialog when it first shows
    std::string output;                 // where the script may write host files; empty: the script's folder
    std::optional<std::string> date;    // "YYYY-MM-DD HH:MM:SS"
    bool strict = false;                // a failed step raises (Opt("StepFailure", "raise"))
    // The program the macro runs in: word6, word2, wordperfect60,
    // wordperfect61, wordperfect52 or amipro.
    std::string in = "word6";
    double timeoutSeconds = kDefaultTimeoutSeconds;  // of real time, then exit 3 with the report
};

// The names --in takes, in the order the help lists them.
const std::vector<std::string>& hostProgramNames();

enum RunExit { kRunOk = 0, kRunScriptError = 1, kRunUsage = 2, kRunDeadlock = 3 };

int runCommand(const RunOptions& options, std::ostream& out, std::ostream& err);
// The same for a script the program holds itself (the demo's road):
// `text` runs as the script `chunkName`; options.script is not read.
int runScriptText(const RunOptions& options, const std::string& chunkName, const std::string& text, std::ostream& out,
                  std::ostream& err);

}  // namespace host
