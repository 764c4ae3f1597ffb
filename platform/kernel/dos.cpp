/*
 * Maps DOS drives, paths, environment variables and file handles onto host folders, files and
 * descriptors. A path goes through fullPath, which makes it absolute against the current task's
 * directory, and then through hostPath, which turns it into a host name; its upper-case key
 * identifies it in sharing and fault checks. open expects a path already in full form and records
 * the descriptor, owner and sharing limits in files_, which file, close and closeOwnedBy work
 * from. The current directory belongs to each task, while drives, environment and open files are
 * shared within one Dos.
 */
#include "platform/kernel/dos.h"

#include "platform/kernel/machine.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct DosTaskState {
    // Kept in the form fullPath returns: drive letter, colon, backslash. fullPath itself relies on
    // this when it takes the first character as the drive and cuts off two.
    std::string currentDir = "C:\\";
};

std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Empty components are dropped, so leading, doubled and trailing separators vanish: "\A//B\" gives
// A and B.
std::vector<std::string> splitComponents(const std::string& s)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == '\\' || c == '/') {
            if (!cur.empty())
                out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

}  // namespace

Dos::Dos(Machine& machine, std::filesystem::path root) : machine_(machine)
{
    mapDrive('C', root / "c");
    setenv("PATH", "C:\\WINDOWS;C:\\WINDOWS\\SYSTEM");
    setenv("TEMP", "C:\\TEMP");
    setenv("TMP", "C:\\TEMP");
}

void Dos::mapDrive(char letter, const std::filesystem::path& hostFolder)
{
    // A folder that can't be created raises no error here; the letter is mapped all the same.
    std::error_code ec;
    std::filesystem::create_directories(hostFolder, ec);
    drives_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = hostFolder;
}

std::optional<std::filesystem::path> Dos::driveFolder(char letter) const
{
    auto it = drives_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    if (it == drives_.end())
        return std::nullopt;
    return it->second;
}

std::string Dos::currentDirectory() const
{
    Task* t = Task::current();
    return t ? t->data<DosTaskState>().currentDir : std::string("C:\\");
}

bool Dos::setCurrentDirectory(const std::string& path)
{
    std::string full = fullPath(path);
    if (full.empty())
        return false;
    auto host = hostPath(full);
    std::error_code ec;
    if (!host || !std::filesystem::is_directory(*host, ec))
        return false;
    if (Task* t = Task::current())
        t->data<DosTaskState>().currentDir = full;
    return true;
}

// Works on the text alone, so the path need not exist. With C:\GAMES\TS current, "..\SAVE\A.TXT"
// starts from GAMES, TS, drops TS and gives C:\GAMES\SAVE\A.TXT. A ".." at the root is ignored,
// and letter case is kept except for the drive.
std::string Dos::fullPath(const std::string& pathIn) const
{
    std::string path = pathIn;
    std::string cwd = currentDirectory();
    char drive = cwd[0];
    std::string rest = path;
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
        drive = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
        rest = path.substr(2);
        if (drive != cwd[0] && !(rest.size() && (rest[0] == '\\' || rest[0] == '/')))
            rest = "\\" + rest;  // another drive's current directory is its root here
    }
    std::vector<std::string> parts;
    if (rest.empty() || (rest[0] != '\\' && rest[0] != '/')) {
        if (drive == cwd[0])
            parts = splitComponents(cwd.substr(2));
    }
    for (auto& c : splitComponents(rest)) {
        if (c == ".")
            continue;
        if (c == "..") {
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(c);
    }
    std::string out(1, drive);
    out += ":\\";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += '\\';
        out += parts[i];
    }
    return out;
}

std::string Dos::key(const std::string& fullDosPath) { return upper(fullDosPath); }

// Resolves neither "." nor "..", so `full` should come from fullPath. Fails only on a malformed
// path or an unmapped drive.
std::optional<std::filesystem::path> Dos::hostPath(const std::string& full) const
{
    if (full.size() < 3 || full[1] != ':')
        return std::nullopt;
    auto folder = driveFolder(full[0]);
    if (!folder)
        return std::nullopt;
    std::filesystem::path p = *folder;
    for (auto& comp : splitComponents(full.substr(2))) {
        std::optional<std::string> found = hostNames_.find(p, comp);
        // A name not found in the folder is taken as written, which gives files still to be
        // created a host path.
        p /= found ? *found : comp;
    }
    return p;
}

std::optional<std::string> Dos::dosPathOf(const std::filesystem::path& host) const
{
    std::error_code ec;
    auto abs = std::filesystem::weakly_canonical(host, ec);
    for (auto& [letter, folder] : drives_) {
        auto base = std::filesystem::weakly_canonical(folder, ec);
        auto rel = abs.lexically_relative(base);
        // A relative path that climbs out with ".." lies outside this drive's folder. The folder
        // itself gives ".", skipped below, and so comes out as the bare root, such as C:\.
        if (rel.empty() || *rel.begin() == "..")
            continue;
        std::string out(1, letter);
        out += ":\\";
        bool first = true;
        for (auto& c : rel) {
            if (c == ".")
                continue;
            if (!first)
                out += '\\';
            out += c.string();
            first = false;
        }
        return out;
    }
    return std::nullopt;
}

std::optional<std::string> Dos::getenv(const std::string& name) const
{
    for (auto& [k, v] : env_)
        if (k == upper(name))
            return v;
    return std::nullopt;
}

void Dos::setenv(const std::string& name, const std::string& value)
{
    // Replacing in place keeps the variable's position in environmentBlock.
    for (auto& [k, v] : env_)
        if (k == upper(name)) {
            v = value;
            return;
        }
    env_.emplace_back(upper(name), value);
}

void Dos::unsetenv(const std::string& name)
{
    std::erase_if(env_, [&](auto& kv) { return kv.first == upper(name); });
}

// Each entry ends in a null and one more null ends the block: A=1 and B=2 give "A=1\0B=2\0\0". The
// pointer leads into envBlock_, which the next call rebuilds.
const char* Dos::environmentBlock()
{
    envBlock_.clear();
    for (auto& [k, v] : env_) {
        envBlock_ += k + "=" + v;
        envBlock_ += '\0';
    }
    envBlock_ += '\0';
    return envBlock_.data();
}

HFILE Dos::open(const std::string& full, bool read, bool write, bool create, bool truncate, UINT share, UINT& error)
{
    error = kDosOk;
    auto host = hostPath(full);
    if (!host) {
        error = kDosPathNotFound;
        return HFILE_ERROR;
    }
    std::string k = key(full);
    if ((write || create) && machine_.faults().isUnwritable(k)) {
        error = kDosAccessDenied;
        return HFILE_ERROR;
    }
    HTASK me = Task::current() ? Task::current()->handle() : 0;
    // Only these two sharing modes set a limit; with other values, 0 among them, both flags stay
    // false.
    bool exclusive = (share & 0x70) == 0x10;
    bool denyWrite = (share & 0x70) == 0x20;
    // Limits work both ways, whichever open came first, but never between handles of one task.
    // This has to precede ::open, whose O_TRUNC would already have emptied a file another task
    // holds.
    for (auto& [h, f] : files_) {
        if (f.key != k || f.task == me)
            continue;
        if (f.exclusive || exclusive || (f.denyWrite && write) || (denyWrite && f.write)) {
            error = kDosSharingViolation;
            return HFILE_ERROR;
        }
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(host->parent_path(), ec)) {
        error = kDosPathNotFound;
        return HFILE_ERROR;
    }
    if (std::filesystem::is_directory(*host, ec)) {
        error = kDosAccessDenied;
        return HFILE_ERROR;
    }
    int flags = (read && write) ? O_RDWR : write ? O_WRONLY : O_RDONLY;
    if (create)
        flags |= O_CREAT;
    if (truncate)
        flags |= O_TRUNC;
    // Without blocking, so a FIFO on the host cannot hold the machine in
    // open(); a DOS drive holds nothing but files, so anything else (a FIFO,
    // a device such as /dev/zero) is refused.
    int fd = ::open(host->c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        // The parent folder was found above, so ENOENT here points to the file itself.
        error = (errno == ENOENT) ? kDosFileNotFound : kDosAccessDenied;
        return HFILE_ERROR;
    }
    // From here until the entry in files_ is made, each refusal must close fd itself, as nothing
    // else knows of it.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = kDosAccessDenied;
        return HFILE_ERROR;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (files_.size() >= 250) {
        ::close(fd);
        error = kDosTooManyOpenFiles;
        return HFILE_ERROR;
    }
    // Numbering goes on from the last handle given, so a closed number isn't reused at once; after
    // 0x7FF0 it returns to 5. The search ends because fewer than 250 numbers are taken.
    HFILE h = nextFile_;
    while (files_.count(h))
        h = static_cast<HFILE>(h + 1 > 0x7FF0 ? 5 : h + 1);
    nextFile_ = static_cast<HFILE>(h + 1 > 0x7FF0 ? 5 : h + 1);
    files_[h] = OpenFile{fd, k, me, write, exclusive, denyWrite};
    machine_.accounting().add(Counted::File);
    return h;
}

// The pointer leads into files_ and must not be used once the handle is closed.
Dos::OpenFile* Dos::file(HFILE h)
{
    auto it = files_.find(h);
    return it == files_.end() ? nullptr : &it->second;
}

bool Dos::close(HFILE h)
{
    auto it = files_.find(h);
    // An unknown or already closed handle stops here, so the accounting drops once per opened
    // file.
    if (it == files_.end())
        return false;
    ::close(it->second.fd);
    files_.erase(it);
    machine_.accounting().remove(Counted::File);
    return true;
}

void Dos::closeOwnedBy(HTASK task)
{
    // The handles are gathered first because close erases from files_, which must not happen while
    // looping over it.
    std::vector<HFILE> mine;
    for (auto& [h, f] : files_)
        if (f.task == task)
            mine.push_back(h);
    for (HFILE h : mine)
        close(h);
}

}  // namespace platform
