// DOS on the machine: drives mapped to host folders, paths, the current
// directory of each task, the environment and the open file handles.
//
// DOS paths use backslashes and drive letters and compare without regard to
// case; C: is <machine root>/c. A path component is found on the host
// without regard to case, so files keep the spelling they were made with.
#pragma once

#include "platform/kernel/host_directory_cache.h"
#include "platform/kernel/types.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Machine;

// DOS error codes as OpenFile reports them.
enum DosError : UINT {
    kDosOk = 0,
    kDosFileNotFound = 2,
    kDosPathNotFound = 3,
    kDosTooManyOpenFiles = 4,
    kDosAccessDenied = 5,
    kDosInvalidHandle = 6,
    kDosSharingViolation = 0x20,
};

class Dos {
public:
    explicit Dos(Machine& machine, std::filesystem::path root);

    // Maps a drive letter to a host folder (made if missing).
    void mapDrive(char letter, const std::filesystem::path& hostFolder);
    std::optional<std::filesystem::path> driveFolder(char letter) const;

    // The absolute DOS form of `path` ("C:\WINDOWS\WIN.INI"), resolved
    // against the current task's directory; "." and ".." are removed,
    // forward slashes become backslashes. Empty when it names no drive.
    std::string fullPath(const std::string& path) const;
    // The form used to compare paths: fullPath upper-cased.
    static std::string key(const std::string& fullDosPath);
    // The host file for a full DOS path (existing components matched
    // without regard to case). Empty when the drive is not mapped.
    std::optional<std::filesystem::path> hostPath(const std::string& fullDosPath) const;
    // The DOS path under which a host file is reachable, if any drive holds it.
    std::optional<std::string> dosPathOf(const std::filesystem::path& host) const;

    std::string currentDirectory() const;  // of the current task, "C:\" form
    bool setCurrentDirectory(const std::string& path);

    // Environment, in order, names upper case.
    std::optional<std::string> getenv(const std::string& name) const;
    void setenv(const std::string& name, const std::string& value);
    void unsetenv(const std::string& name);
    const char* environmentBlock();  // "NAME=VALUE\0...\0\0"

    std::string windowsDirectory() const { return "C:\\WINDOWS"; }
    std::string systemDirectory() const { return "C:\\WINDOWS\\SYSTEM"; }

    // Open file handles (shared by _lopen, OpenFile and the C runtime).
    struct OpenFile {
        int fd = -1;
        std::string key;
        HTASK task = 0;
        bool write = false;
        bool exclusive = false;  // OF_SHARE_EXCLUSIVE
        bool denyWrite = false;  // OF_SHARE_DENY_WRITE
    };
    // Opens a host file for a full DOS path; on failure returns -1 with a DOS
    // error in `error`.
    HFILE open(const std::string& fullDosPath, bool read, bool write, bool create, bool truncate, UINT share,
               UINT& error);
    OpenFile* file(HFILE h);
    bool close(HFILE h);
    void closeOwnedBy(HTASK task);

private:
    Machine& machine_;
    std::map<char, std::filesystem::path> drives_;
    std::vector<std::pair<std::string, std::string>> env_;
    std::string envBlock_;
    std::map<HFILE, OpenFile> files_;
    mutable HostDirectoryCache hostNames_;
    HFILE nextFile_ = 5;  // 0-4 are the DOS standard handles
};

}  // namespace platform
