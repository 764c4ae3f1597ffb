/*
 * Passes the Win16 profile calls on to the platform's profile code. A file name is turned first
 * into a DOS path and then into a host path, on which the read or write is done. The WIN.INI calls
 * hand that bare name to the private ones, so it resolves to the Windows directory.
 */
#include "platform/kernel/profile_api.h"

#include "platform/kernel/dos.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/profile/profile.h"

#include <string>

using platform::Dos;
using platform::Machine;

namespace {

// A bare file name lives in the Windows directory; others are DOS paths.
std::string profileDosPath(LPCSTR file)
{
    Dos& dos = Machine::current().dos();
    std::string name = file ? file : "";
    // A colon alone makes it a path: "C:X.INI" goes to fullPath, "X.INI" does not.
    if (name.find_first_of("\\/:") == std::string::npos)
        return dos.windowsDirectory() + "\\" + name;
    return dos.fullPath(name);
}

// An empty result means that the DOS path has no host path; the write checks for it, the reads
// pass it on.
std::filesystem::path profileHostPath(const std::string& dosPath)
{
    auto host = Machine::current().dos().hostPath(dosPath);
    return host ? *host : std::filesystem::path();
}

}  // namespace

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer, int size, LPCSTR file)
{
    return platform::profile::getString(profileHostPath(profileDosPath(file)), section, key, defaultText, buffer, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file)
{
    return platform::profile::getInt(profileHostPath(profileDosPath(file)), section, key, defaultValue);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file)
{
    std::string dosPath = profileDosPath(file);
    auto host = profileHostPath(dosPath);
    // A null or empty name has to be refused here, since profileDosPath turns it into the Windows
    // directory plus a backslash.
    if (host.empty() || !file || !*file)
        return FALSE;
    Machine& m = Machine::current();
    bool unwritable = m.faults().isUnwritable(Dos::key(dosPath));
    // The profile's data write is a file write like any other, for the
    // machine's count of file writes to fail.
    auto faults = [unwritable, &m](platform::profile::WriteStep step) {
        // The order matters: takeFileWrite is called only at the data write of a file not marked
        // unwritable, so other steps never reach it.
        return unwritable || (step == platform::profile::WriteStep::WriteData && m.faults().takeFileWrite());
    };
    return platform::profile::writeString(host, section, key, value, faults) ? TRUE : FALSE;
}

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer, int size)
{
    return GetPrivateProfileString(section, key, defaultText, buffer, size, "WIN.INI");
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue)
{
    return GetPrivateProfileInt(section, key, defaultValue, "WIN.INI");
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value)
{
    return WritePrivateProfileString(section, key, value, "WIN.INI");
}
