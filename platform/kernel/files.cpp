/*
 * Carries out the Win16 file calls on host files through the current machine's Dos object. A path
 * is first made a full DOS path; opening it gives a handle, which reading, writing, seeking and
 * closing look up again. Faults set on the machine can make reads, writes and deletions fail on
 * purpose. A directory search is gathered whole by its first call and kept by the machine; later
 * calls step through it by the number stored in the caller's record.
 */
#include "platform/kernel/files.h"

#include "platform/kernel/dos.h"
#include "platform/kernel/machine.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <unistd.h>

using platform::Dos;
using platform::Machine;

namespace {

Dos& dos() { return Machine::current().dos(); }

void copyOut(const std::string& s, LPSTR buffer, UINT size)
{
    if (!buffer || size == 0)
        return;
    size_t n = std::min<size_t>(s.size(), size - 1);
    std::memcpy(buffer, s.data(), n);
    buffer[n] = '\0';
}

}  // namespace

HFILE OpenFile(LPCSTR fileName, OFSTRUCT* of, UINT style)
{
    OFSTRUCT local{};
    // Without a caller's record the results go into a local one. With OF_REOPEN its path is then
    // empty, so the call ends in kDosFileNotFound.
    if (!of)
        of = &local;
    std::string name = (style & OF_REOPEN) ? std::string(of->szPathName) : std::string(fileName ? fileName : "");
    of->cBytes = sizeof(OFSTRUCT);
    of->fFixedDisk = 1;
    of->nErrCode = 0;
    std::string full = dos().fullPath(name);
    if (name.empty() || full.empty()) {
        of->nErrCode = platform::kDosFileNotFound;
        return HFILE_ERROR;
    }
    copyOut(full, of->szPathName, OFS_MAXPATHNAME);
    if (style & OF_PARSE)
        return 0;
    auto host = dos().hostPath(full);
    if (style & OF_DELETE) {
        std::error_code ec;
        if (!host || Machine::current().faults().isUnwritable(Dos::key(full)) ||
            !std::filesystem::is_regular_file(*host, ec) || !std::filesystem::remove(*host, ec)) {
            of->nErrCode = platform::kDosFileNotFound;
            return HFILE_ERROR;
        }
        return 1;
    }
    UINT mode = style & 0x3;
    // Creating needs write access whatever the mode bits say, so OF_CREATE with OF_READ opens for
    // both reading and writing.
    bool write = mode == OF_WRITE || mode == OF_READWRITE || (style & OF_CREATE);
    bool read = mode == OF_READ || mode == OF_READWRITE;
    UINT error = 0;
    HFILE h = dos().open(full, read, write, (style & OF_CREATE) != 0, (style & OF_CREATE) != 0, style & 0x70, error);
    if (h == HFILE_ERROR) {
        of->nErrCode = error;
        return HFILE_ERROR;
    }
    // OF_EXIST asks just whether the open works, so the returned number no longer stands for an
    // open file.
    if (style & OF_EXIST)
        dos().close(h);
    return h;
}

HFILE _lopen(LPCSTR path, int readWrite)
{
    if (!path)
        return HFILE_ERROR;
    std::string full = dos().fullPath(path);
    int mode = readWrite & 0x3;
    UINT error = 0;
    // A mode other than WRITE reads and one other than READ writes, so READ_WRITE (2) does both.
    // The DOS error code is not passed on.
    return dos().open(full, mode != WRITE, mode != READ, false, false, static_cast<UINT>(readWrite & 0x70), error);
}

HFILE _lcreat(LPCSTR path, int attribute)
{
    if (!path)
        return HFILE_ERROR;
    std::string full = dos().fullPath(path);
    UINT error = 0;
    return dos().open(full, true, true, true, true, 0, error);
}

UINT _lread(HFILE h, void* buffer, UINT bytes)
{
    auto* f = dos().file(h);
    if (!f || Machine::current().faults().takeFileRead())
        return static_cast<UINT>(HFILE_ERROR);
    ssize_t n = ::read(f->fd, buffer, bytes);
    return n < 0 ? static_cast<UINT>(HFILE_ERROR) : static_cast<UINT>(n);
}

UINT _lwrite(HFILE h, const void* buffer, UINT bytes)
{
    auto* f = dos().file(h);
    if (!f)
        return static_cast<UINT>(HFILE_ERROR);
    auto& faults = Machine::current().faults();
    // A refused path is tested before the countdown, so writes to it neither advance a pending
    // write fault nor count in fileWrites().
    if (faults.isUnwritable(f->key) || faults.takeFileWrite())
        return static_cast<UINT>(HFILE_ERROR);
    ssize_t n = ::write(f->fd, buffer, bytes);
    return n < 0 ? static_cast<UINT>(HFILE_ERROR) : static_cast<UINT>(n);
}

LONG _llseek(HFILE h, LONG offset, int origin)
{
    auto* f = dos().file(h);
    if (!f)
        return HFILE_ERROR;
    int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : SEEK_END;
    off_t r = ::lseek(f->fd, offset, whence);
    return r < 0 ? HFILE_ERROR : static_cast<LONG>(r);
}

HFILE _lclose(HFILE h) { return dos().close(h) ? 0 : HFILE_ERROR; }

char GetTempDrive(char)
{
    auto temp = dos().getenv("TEMP");
    if (temp && temp->size() >= 2 && (*temp)[1] == ':')
        return static_cast<char>(std::toupper(static_cast<unsigned char>((*temp)[0])));
    return 'C';
}

int GetTempFileName(BYTE driveLetter, LPCSTR prefix, UINT unique, LPSTR tempFileName)
{
    std::string dir;
    // With TF_FORCEDRIVE the low seven bits hold the letter: 0xC4 gives 0x44, 'D', and so "D:\".
    // Otherwise TEMP's directory is used if it exists on the host, and failing that the root of
    // the given drive.
    if (driveLetter & TF_FORCEDRIVE) {
        char d = static_cast<char>(driveLetter & 0x7F);
        dir = d ? std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(d)))) + ":\\" : "C:\\";
    } else {
        auto temp = dos().getenv("TEMP");
        dir = temp ? dos().fullPath(*temp) : std::string("C:\\");
        auto host = dos().hostPath(dir);
        std::error_code ec;
        if (!host || !std::filesystem::is_directory(*host, ec))
            dir = std::string(1, driveLetter ? static_cast<char>(std::toupper(driveLetter)) : 'C') + ":\\";
    }
    if (dir.back() != '\\')
        dir += '\\';
    // Prefix ABC and number 0x2F give ~ABC002F.TMP; three prefix characters and four digits keep
    // the base name to eight.
    std::string pre = prefix ? std::string(prefix).substr(0, 3) : std::string();
    auto nameFor = [&](UINT n) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", n);
        return dir + "~" + pre + hex + ".TMP";
    };
    // A number given by the caller is used as it is: the file is neither created nor looked for.
    UINT used = unique;
    if (unique == 0) {
        UINT start = static_cast<UINT>(Machine::current().clock().now() & 0xFFFF);
        // Zero is passed over here and in the loop, since a return of 0 means failure.
        if (start == 0)
            start = 1;
        used = start;
        for (;;) {
            std::string name = nameFor(used);
            auto host = dos().hostPath(name);
            std::error_code ec;
            // _lcreat truncates, so a name is tried only when no host file has it. Creating the
            // file at once makes later calls pass over the number.
            if (host && !std::filesystem::exists(*host, ec)) {
                HFILE h = _lcreat(name.c_str(), 0);
                if (h != HFILE_ERROR) {
                    _lclose(h);
                    break;
                }
            }
            used = static_cast<UINT>(used + 1);
            if (used == 0)
                used = 1;
            if (used == start)
                return 0;  // every number taken
        }
    }
    std::string name = nameFor(used);
    copyOut(name, tempFileName, 144);
    return used;
}

UINT GetWindowsDirectory(LPSTR buffer, UINT size)
{
    std::string s = dos().windowsDirectory();
    // The path has 10 characters: size 10 returns 11, the room needed with the terminator, and
    // leaves the buffer alone; size 11 copies the path and returns 10.
    if (size <= s.size())
        return static_cast<UINT>(s.size() + 1);
    copyOut(s, buffer, size);
    return static_cast<UINT>(s.size());
}

UINT GetSystemDirectory(LPSTR buffer, UINT size)
{
    std::string s = dos().systemDirectory();
    if (size <= s.size())
        return static_cast<UINT>(s.size() + 1);
    copyOut(s, buffer, size);
    return static_cast<UINT>(s.size());
}

LPSTR GetDOSEnvironment() { return const_cast<LPSTR>(dos().environmentBlock()); }

namespace {

// A directory search in progress, kept by the machine; the _find_t record
// carries its number in its reserved bytes, as DOS keeps its state there.
struct Search {
    std::vector<_find_t> results;
    size_t next = 0;
};

struct Searches {
    explicit Searches(Machine&) {}
    std::map<uint32_t, Search> open;
    // Starts at 1, so a record with zeroed reserved bytes names no search.
    uint32_t nextId = 1;
};

bool matchWildcard(const std::string& pat, const std::string& name)
{
    // DOS rules: "*.*" matches everything; a name without a dot matches "*." too.
    std::string n = platform::Dos::key(name), p = platform::Dos::key(pat);
    auto split = [](const std::string& s, std::string_view noExt) {
        // The last dot splits, so A.B.TXT becomes A.B and TXT. A pattern without a dot gets "*" as
        // its extension, so README also finds README.TXT.
        auto d = s.rfind('.');
        if (d == std::string::npos)
            return std::make_pair(s, std::string(noExt));
        return std::make_pair(s.substr(0, d), s.substr(d + 1));
    };
    auto [nBase, nExt] = split(n, "");
    auto [pBase, pExt] = split(p, "*");
    auto part = [](const std::string& pp, const std::string& s) {
        // A star accepts the rest of the part, whatever follows it in the pattern; a question mark
        // takes one character or, at the end of the name, none. So DATA? matches DATA and DATA1,
        // but not DATA12.
        size_t i = 0;
        for (size_t k = 0; k < pp.size(); ++k) {
            if (pp[k] == '*')
                return true;
            if (pp[k] == '?') {
                if (i < s.size())
                    ++i;
                continue;
            }
            if (i >= s.size() || s[i] != pp[k])
                return false;
            ++i;
        }
        return i == s.size();
    };
    return part(pBase, nBase) && part(pExt, nExt);
}

unsigned fillNext(Search& s, _find_t* found)
{
    if (s.next >= s.results.size())
        return 18;  // no more files
    _find_t r = s.results[s.next++];
    // The stored results have zeros in reserved; the caller's bytes are kept, or the next call
    // could not find its search.
    std::memcpy(r.reserved, found->reserved, sizeof r.reserved);
    *found = r;
    return 0;
}

}  // namespace

unsigned _dos_findfirst(LPCSTR pattern, unsigned attributes, _find_t* found)
{
    if (!pattern || !found)
        return platform::kDosFileNotFound;
    Machine& m = Machine::current();
    std::string full = m.dos().fullPath(pattern);
    auto slash = full.rfind('\\');
    std::string dir = full.substr(0, slash == 2 ? 3 : slash);
    std::string pat = full.substr(slash + 1);
    auto host = m.dos().hostPath(dir);
    std::error_code ec;
    if (!host || !std::filesystem::is_directory(*host, ec))
        return platform::kDosPathNotFound;
    Search s;
    std::vector<std::filesystem::directory_entry> entries;
    for (auto& e : std::filesystem::directory_iterator(*host, ec))
        entries.push_back(e);
    // The host lists a directory in no fixed order, so sorting by name makes a search repeat in
    // the same order.
    std::sort(entries.begin(), entries.end(),
              [](auto& a, auto& b) { return a.path().filename().string() < b.path().filename().string(); });
    for (auto& e : entries) {
        std::string name = e.path().filename().string();
        bool isDir = e.is_directory(ec);
        if (isDir && !(attributes & _A_SUBDIR))
            continue;
        if (!matchWildcard(pat, name))
            continue;
        _find_t r{};
        r.attrib = static_cast<char>(isDir ? _A_SUBDIR : _A_ARCH);
        r.size = isDir ? 0 : static_cast<LONG>(std::min<uintmax_t>(e.file_size(ec), 0x7FFFFFFF));
        std::strncpy(r.name, name.c_str(), sizeof r.name - 1);
        s.results.push_back(r);
    }
    if (s.results.empty())
        return 18;
    auto& searches = m.service<Searches>();
    uint32_t id = searches.nextId++;
    std::memset(found->reserved, 0, sizeof found->reserved);
    std::memcpy(found->reserved, &id, sizeof id);
    auto& stored = searches.open[id] = std::move(s);
    return fillNext(stored, found);
}

unsigned _dos_findnext(_find_t* found)
{
    if (!found)
        return 18;
    Machine& m = Machine::current();
    uint32_t id = 0;
    std::memcpy(&id, found->reserved, sizeof id);
    auto& searches = m.service<Searches>();
    auto it = searches.open.find(id);
    if (it == searches.open.end())
        return 18;
    // Running past the last result erases the search, so further calls with the same record find
    // no entry and return 18 again.
    unsigned r = fillNext(it->second, found);
    if (r != 0)
        searches.open.erase(it);
    return r;
}
