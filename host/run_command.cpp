#include "host/run_command.h"

#include "host/clock_text.h"
#include "host/default_installation.h"
#include "host/lua/lua_host.h"

#include "platform/kernel/errors.h"
#include "platform/kernel/machine.h"

#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

namespace host {


int runCommand(const RunOptions& options, std::ostream& out, std::ostream& err)
{
    std::ifstream in(options.script, std::ios::binary);
    if (!in) {
        err << "tessaline run: cannot read " << options.script << "\n";
        return kRunUsage;
    }
    std::stringstream text;
    text << in.rdbuf();

    std::optional<int64_t> date;
    if (options.date) {
        date = parseClockText(*options.date);
        if (!date) {
            err << "tessaline run: --date must read \"YYYY-MM-DD HH:MM:SS\"\n";
            return kRunUsage;
        }
    }

    platform::MachineOptions mo;
    mo.root = options.root;
    mo.keepRoot = options.keep;
    platform::Machine machine(mo);
    if (!options.bare)
        platform::install(machine, defaultManifest());
    if (date)
        machine.clock().setTimeOfDay(*date);

    int exit = kRunOk;
    {
        LuaHost lua(machine);
        lua.write = [&out](const std::string& s) { out << s << std::flush; };
        std::string name = options.script.substr(options.script.find_last_of('/') + 1);
        bool ok = false;
        try {
            machine.run("macro", [&] { ok = lua.runMain(name, text.str(), options.args); });
            if (!ok) {
                err << lua.lastError() << "\n";
                exit = kRunScriptError;
            }
        } catch (const platform::DeadlockError& e) {
            err << e.what();
            exit = kRunDeadlock;
        } catch (const std::exception& e) {
            err << (lua.lastError().empty() ? std::string(e.what()) : lua.lastError()) << "\n";
            exit = kRunScriptError;
        }
    }
    if (options.keep && options.root.empty())
        err << "tessaline run: the machine's drive is kept in " << machine.root().string() << "\n";
    return exit;
}

}  // namespace host
