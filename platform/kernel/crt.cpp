#include "platform/kernel/crt.h"

#include "platform/kernel/dos.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"
#include "platform/kernel/machine.h"

#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using platform::Dos;
using platform::Machine;

namespace crt {

// The read-ahead of a stream: one block, never cleared between fills.
class ReadAhead {
public:
    char* block(size_t capacity)
    {
        if (!bytes_)
            bytes_.reset(new char[capacity]);
        return bytes_.get();
    }
    void setSize(size_t n) { size_ = n; }
    size_t size() const { return size_; }
    const char* data() const { return bytes_.get(); }
    char operator[](size_t i) const { return bytes_[i]; }
    void clear() { size_ = 0; }

private:
    std::unique_ptr<char[]> bytes_;
    size_t size_ = 0;
};

namespace {

// Copies the bytes of `from` before its first line feed, at most `most` of
// them, to `to` (which has room for `most`); returns how many. Sixteen at a
// time where the processor compares that many at once, the last ones from
// the sixteen that end the run.
size_t copyBeforeLineFeed(char* to, const char* from, size_t most)
{
#if defined(__SSE2__)
    if (most >= 16) {
        const __m128i lineFeed = _mm_set1_epi8('\n');
        auto lineFeedsAt = [&](size_t at) {
            __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), bytes);
            return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeed)));
        };
        size_t run = 0;
        for (; run + 16 <= most; run += 16)
            if (unsigned marks = lineFeedsAt(run))
                return run + static_cast<size_t>(std::countr_zero(marks));
        if (run == most)
            return most;
        size_t at = most - 16;
        unsigned marks = lineFeedsAt(at) & ~((1u << (run - at)) - 1);  // those before `run` were looked at
        return marks ? at + static_cast<size_t>(std::countr_zero(marks)) : most;
    }
#endif
    size_t run = 0;
    for (; run < most && from[run] != '\n'; ++run)
        to[run] = from[run];
    return run;
}

}  // namespace

// The pending output of a stream: one block, made on the first write. The
// writes flush once it holds about kOutputBlock bytes; a block write can
// leave one line end beyond that and a character write add one more, so
// four spare bytes cover every case.
class PendingOutput {
public:
    explicit PendingOutput(size_t capacity) : capacity_(capacity) {}
    bool empty() const { return size_ == 0; }
    size_t size() const { return size_; }
    const char* data() const { return bytes_.get(); }
    void clear() { size_ = 0; }
    void push_back(char c) { made()[size_++] = c; }
    void append(const char* p, size_t n)
    {
        std::memcpy(made() + size_, p, n);
        size_ += n;
    }
    // Appends the bytes of `p` before its first line feed, at most `most`;
    // returns how many.
    size_t appendBeforeLineFeed(const char* p, size_t most)
    {
        size_t n = copyBeforeLineFeed(made() + size_, p, most);
        size_ += n;
        return n;
    }
    // Appends the bytes, in text mode with each line feed as CR LF.
    void appendTranslated(const char* p, size_t n, bool text)
    {
        char* o = made() + size_;
        for (size_t i = 0; i < n; ++i) {
            if (text && p[i] == '\n')
                *o++ = '\r';
            *o++ = p[i];
        }
        size_ = static_cast<size_t>(o - bytes_.get());
    }

private:
    char* made()
    {
        if (!bytes_)
            bytes_.reset(new char[capacity_]);
        return bytes_.get();
    }

    size_t capacity_;
    std::unique_ptr<char[]> bytes_;
    size_t size_ = 0;
};

class FILE {
public:
    HFILE handle = HFILE_ERROR;
    bool text = true;
    bool canRead = false;
    bool canWrite = false;
    bool append = false;
    bool eof = false;
    bool error = false;
    bool ctrlZ = false;  // text input ended at Ctrl-Z
    ReadAhead in;
    size_t inPos = 0;
    size_t ctrlZAt = 0;  // where a Ctrl-Z stands in the read-ahead (its size if none)
    int pushedBack = CRT_EOF;

    // Read-ahead and pending output sizes; both stay below the 64 KB an
    // _lread or _lwrite can move at once.
    static constexpr size_t kInputBlock = 61440;
    static constexpr size_t kOutputBlock = 61440;
    static constexpr size_t kFewCharacters = 8;
    PendingOutput out{kOutputBlock + 4};

    bool fillInput()
    {
        if (ctrlZ)
            return false;
        inPos = 0;
        UINT n = _lread(handle, in.block(kInputBlock), static_cast<UINT>(kInputBlock));
        if (n == static_cast<UINT>(HFILE_ERROR)) {
            error = true;
            in.clear();
            return false;
        }
        in.setSize(n);
        const void* stop = text ? std::memchr(in.data(), 0x1A, n) : nullptr;
        ctrlZAt = stop ? static_cast<size_t>(static_cast<const char*>(stop) - in.data()) : n;
        return n > 0;
    }

    int rawGet()
    {
        if (inPos >= in.size() && !fillInput())
            return CRT_EOF;
        return static_cast<unsigned char>(in[inPos++]);
    }

    int rawPeek()
    {
        if (inPos >= in.size() && !fillInput())
            return CRT_EOF;
        return static_cast<unsigned char>(in[inPos]);
    }

    int get()
    {
        if (pushedBack != CRT_EOF) {
            int c = pushedBack;
            pushedBack = CRT_EOF;
            return c;
        }
        if (!canRead || eof) {
            eof = eof || !canRead;
            return CRT_EOF;
        }
        int c = rawGet();
        if (text) {
            if (c == 0x1A) {
                ctrlZ = true;
                c = CRT_EOF;
            } else if (c == '\r' && rawPeek() == '\n') {
                c = rawGet();
            }
        }
        if (c == CRT_EOF)
            eof = true;
        return c;
    }

    bool flush()
    {
        if (out.empty())
            return true;
        bool ok = writeToFile(out.data(), out.size());
        out.clear();
        return ok;
    }

    bool writeToFile(const char* p, size_t size)
    {
        if (append)
            _llseek(handle, 0, 2);
        bool ok = _lwrite(handle, p, static_cast<UINT>(size)) == size;
        if (!ok)
            error = true;
        return ok;
    }

    bool put(int c)
    {
        if (!canWrite) {
            error = true;
            return false;
        }
        if (text && c == '\n')
            out.push_back('\r');
        out.push_back(static_cast<char>(c));
        if (out.size() >= kOutputBlock)
            return flush();
        return true;
    }

    // Reads up to `total` bytes straight from the read-ahead, translating
    // CR LF as it goes; what needs a look past the read-ahead (a CR at its
    // end) and Ctrl-Z go through get(), so text mode treats them exactly as
    // fgetc does.
    size_t getMany(char* p, size_t total)
    {
        size_t n = 0;
        while (n < total) {
            if (!text && pushedBack == CRT_EOF && canRead && !eof && inPos >= in.size() && total - n >= kInputBlock) {
                // A whole block wanted and nothing read ahead: it goes
                // straight to the caller, as a fill would have read it.
                UINT got = _lread(handle, p + n, static_cast<UINT>(kInputBlock));
                if (got == static_cast<UINT>(HFILE_ERROR) || got == 0) {
                    error = error || got != 0;
                    eof = true;
                    break;
                }
                n += got;
                continue;
            }
            if (pushedBack != CRT_EOF || !canRead || eof || inPos >= in.size()) {
                int c = get();
                if (c == CRT_EOF)
                    break;
                p[n++] = static_cast<char>(c);
                continue;
            }
            const char* from = in.data() + inPos;
            size_t avail = in.size() - inPos;
            size_t i = 0;
            if (!text) {
                i = std::min(avail, total - n);
                std::memcpy(p + n, from, i);
                n += i;
            } else {
                // Runs up to the next CR move at once; Ctrl-Z is found once per fill.
                size_t limit = std::min(avail, ctrlZAt > inPos ? ctrlZAt - inPos : 0);
                while (i < limit && n < total) {
                    if (from[i] == '\r') {  // a CR right after a CR is common: the copy's CR CR LF
                        if (i + 1 >= avail)
                            break;
                        bool crlf = from[i + 1] == '\n';
                        p[n++] = crlf ? '\n' : '\r';
                        i += crlf ? 2 : 1;
                        continue;
                    }
                    size_t most = std::min(limit - i, total - n);
                    const void* cr = std::memchr(from + i, '\r', most);
                    size_t run = cr ? static_cast<size_t>(static_cast<const char*>(cr) - (from + i)) : most;
                    std::memcpy(p + n, from + i, run);
                    n += run;
                    i += run;
                    if (!cr || i + 1 >= avail)
                        break;
                    bool crlf = from[i + 1] == '\n';
                    p[n++] = crlf ? '\n' : '\r';
                    i += crlf ? 2 : 1;
                }
            }
            inPos += i;
            if (n < total && inPos < in.size()) {  // Ctrl-Z, or a CR ending the read-ahead
                int c = get();
                if (c == CRT_EOF)
                    break;
                p[n++] = static_cast<char>(c);
            }
        }
        return n;
    }

    // Writes `size` bytes, translating LF to CR LF in text mode, in runs.
    size_t putMany(const char* p, size_t size)
    {
        if (!canWrite) {
            error = true;
            return 0;
        }
        // A few characters (a blank and a line end) with the block far from
        // full: moved one by one, exactly as the runs below would move them.
        if (size <= kFewCharacters && out.size() + 2 * kFewCharacters < kOutputBlock) {
            out.appendTranslated(p, size, text);
            return size;
        }
        size_t n = 0;
        while (n < size) {
            size_t room = kOutputBlock - std::min(out.size(), kOutputBlock);
            if (room < 2) {
                if (!flush())
                    return n;
                continue;
            }
            size_t run = std::min(size - n, room - 1);
            if (!text && out.empty() && size - n > run) {
                // A full block with more to come: the block would be
                // flushed as the next bytes came, so it goes to the file
                // straight from the caller, in the same writes.
                if (!writeToFile(p + n, run))
                    return n + run;
                n += run;
                continue;
            }
            if (text)
                run = out.appendBeforeLineFeed(p + n, run);
            else
                out.append(p + n, run);
            n += run;
            if (n < size && text && p[n] == '\n') {
                out.push_back('\r');
                out.push_back('\n');
                ++n;
            }
        }
        return n;
    }

    // Before a seek or a switch between reading and writing.
    void resetBuffers()
    {
        flush();
        // Give back read-ahead the caller has not consumed.
        if (inPos < in.size())
            _llseek(handle, -static_cast<LONG>(in.size() - inPos), 1);
        in.clear();
        inPos = 0;
        pushedBack = CRT_EOF;
    }
};

namespace {

struct CrtTaskState {
    std::string envCopy;
    char tmpName[kTmpNameSize] = {};
    unsigned tmpCounter = 0;
    std::string tempnamName;
    unsigned tempnamCounter = 0;
};

Dos& dos() { return Machine::current().dos(); }

CrtTaskState& taskState()
{
    auto* t = platform::Task::current();
    if (!t)
        throw platform::NoMachineError("C runtime used outside the machine");
    return t->data<CrtTaskState>();
}

std::optional<std::filesystem::path> host(const char* path)
{
    if (!path || !*path)
        return std::nullopt;
    std::string full = dos().fullPath(path);
    if (full.empty())
        return std::nullopt;
    return dos().hostPath(full);
}

// The full DOS form of `path` when it names an existing directory.
std::optional<std::string> existingDirectory(const char* path)
{
    if (!path || !*path)
        return std::nullopt;
    std::string full = dos().fullPath(path);
    auto h = full.empty() ? std::nullopt : dos().hostPath(full);
    std::error_code ec;
    if (!h || !std::filesystem::is_directory(*h, ec))
        return std::nullopt;
    return full;
}

bool unwritable(const char* path) { return Machine::current().faults().isUnwritable(Dos::key(dos().fullPath(path))); }

}  // namespace

int _stat(const char* path, struct _stat* info)
{
    if (!path || !*path || !info)
        return -1;
    std::string full = dos().fullPath(path);
    auto host = full.empty() ? std::nullopt : dos().hostPath(full);
    struct ::stat st {};
    if (!host || ::stat(host->c_str(), &st) != 0)
        return -1;
    info->st_dev = static_cast<uint64_t>(st.st_dev);
    info->st_ino = static_cast<uint64_t>(st.st_ino);
    info->st_size = static_cast<long>(st.st_size);
    info->directory = S_ISDIR(st.st_mode);
    return 0;
}

FILE* fopen(const char* path, const char* mode)
{
    if (!path || !mode || !*path)
        return nullptr;
    char kind = mode[0];
    bool plus = std::strchr(mode, '+') != nullptr;
    bool binary = std::strchr(mode, 'b') != nullptr;
    std::string full = dos().fullPath(path);
    if (full.empty())
        return nullptr;
    UINT error = 0;
    HFILE h = HFILE_ERROR;
    switch (kind) {
    case 'r': h = dos().open(full, true, plus, false, false, 0, error); break;
    case 'w': h = dos().open(full, plus, true, true, true, 0, error); break;
    case 'a': h = dos().open(full, plus, true, true, false, 0, error); break;
    default: return nullptr;
    }
    if (h == HFILE_ERROR)
        return nullptr;
    auto* f = new FILE;
    f->handle = h;
    f->text = !binary;
    f->canRead = kind == 'r' || plus;
    f->canWrite = kind != 'r' || plus;
    f->append = kind == 'a';
    return f;
}

int fclose(FILE* f)
{
    if (!f)
        return CRT_EOF;
    bool ok = f->flush();
    bool closed = _lclose(f->handle) == 0;
    delete f;
    return ok && closed ? 0 : CRT_EOF;
}

int fgetc(FILE* f) { return f ? f->get() : CRT_EOF; }

int ungetc(int c, FILE* f)
{
    if (!f || c == CRT_EOF || f->pushedBack != CRT_EOF)
        return CRT_EOF;
    f->pushedBack = c & 0xFF;
    f->eof = false;
    return f->pushedBack;
}

char* fgets(char* buffer, int size, FILE* f)
{
    if (!f || !buffer || size <= 0)
        return nullptr;
    int n = 0;
    while (n < size - 1) {
        int c = f->get();
        if (c == CRT_EOF)
            break;
        buffer[n++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    if (n == 0 && size > 1)
        return nullptr;
    buffer[n] = '\0';
    return buffer;
}

size_t fread(void* buffer, size_t size, size_t count, FILE* f)
{
    if (!f || size == 0)
        return 0;
    size_t read = f->getMany(static_cast<char*>(buffer), size * count);
    return size == 1 ? read : read / size;
}

int fputc(int c, FILE* f) { return f && f->put(c & 0xFF) ? (c & 0xFF) : CRT_EOF; }

int fputs(const char* s, FILE* f)
{
    if (!f || !s)
        return CRT_EOF;
    size_t size = std::strlen(s);
    return f->putMany(s, size) == size ? 0 : CRT_EOF;
}

size_t fwrite(const void* buffer, size_t size, size_t count, FILE* f)
{
    if (!f || size == 0)
        return 0;
    size_t written = f->putMany(static_cast<const char*>(buffer), size * count);
    return size == 1 ? written : written / size;  // bytes, the usual case, need no division
}

int fflush(FILE* f) { return f && f->flush() ? 0 : CRT_EOF; }
int feof(FILE* f) { return f && f->eof ? 1 : 0; }
int ferror(FILE* f) { return f && f->error ? 1 : 0; }

long ftell(FILE* f)
{
    if (!f)
        return -1;
    LONG pos = _llseek(f->handle, 0, 1);
    if (pos < 0)
        return -1;
    return static_cast<long>(pos) - static_cast<long>(f->in.size() - f->inPos) + static_cast<long>(f->out.size()) -
           (f->pushedBack != CRT_EOF ? 1 : 0);
}

int fseek(FILE* f, long offset, int origin)
{
    if (!f)
        return -1;
    f->resetBuffers();
    f->eof = false;
    f->ctrlZ = false;
    return _llseek(f->handle, static_cast<LONG>(offset), origin) < 0 ? -1 : 0;
}

int remove(const char* path)
{
    auto p = host(path);
    std::error_code ec;
    if (!p || unwritable(path) || !std::filesystem::is_regular_file(*p, ec))
        return -1;
    return std::filesystem::remove(*p, ec) ? 0 : -1;
}

int rename(const char* from, const char* to)
{
    auto a = host(from), b = host(to);
    std::error_code ec;
    if (!a || !b || !std::filesystem::exists(*a, ec) || std::filesystem::exists(*b, ec) || unwritable(to))
        return -1;
    std::filesystem::rename(*a, *b, ec);
    return ec ? -1 : 0;
}

int _mkdir(const char* path)
{
    auto p = host(path);
    std::error_code ec;
    if (!p || std::filesystem::exists(*p, ec))
        return -1;
    return std::filesystem::create_directory(*p, ec) ? 0 : -1;
}

int _rmdir(const char* path)
{
    auto p = host(path);
    std::error_code ec;
    if (!p || !std::filesystem::is_directory(*p, ec))
        return -1;
    return std::filesystem::remove(*p, ec) ? 0 : -1;
}

int _chdir(const char* path) { return path && dos().setCurrentDirectory(path) ? 0 : -1; }

char* _getcwd(char* buffer, int size)
{
    std::string cwd = dos().currentDirectory();
    if (!buffer || size <= static_cast<int>(cwd.size()))
        return nullptr;
    std::memcpy(buffer, cwd.c_str(), cwd.size() + 1);
    return buffer;
}

int _access(const char* path, int mode)
{
    auto p = host(path);
    std::error_code ec;
    if (!p || !std::filesystem::exists(*p, ec))
        return -1;
    if ((mode & 2) && unwritable(path))
        return -1;
    return 0;
}

const char* getenv(const char* name)
{
    if (!name)
        return nullptr;
    auto v = dos().getenv(name);
    if (!v)
        return nullptr;
    auto& st = taskState();
    st.envCopy = *v;
    return st.envCopy.c_str();
}

char* tmpnam(char* buffer)
{
    auto& st = taskState();
    std::string dir;
    for (const char* var : {"TMP", "TEMP"}) {
        auto v = dos().getenv(var);
        if (!v)
            continue;
        auto h = dos().hostPath(dos().fullPath(*v));
        std::error_code ec;
        if (h && std::filesystem::is_directory(*h, ec)) {
            dir = dos().fullPath(*v);
            break;
        }
    }
    if (dir.empty())
        dir = dos().currentDirectory();
    if (dir.back() != '\\')
        dir += '\\';
    for (int tries = 0; tries < 0x10000; ++tries) {
        char name[16];
        std::snprintf(name, sizeof name, "TS%06X.TMP", ++st.tmpCounter & 0xFFFFFF);
        std::string full = dir + name;
        auto h = dos().hostPath(full);
        std::error_code ec;
        if (h && !std::filesystem::exists(*h, ec)) {
            char* out = buffer ? buffer : st.tmpName;
            if (full.size() >= static_cast<size_t>(kTmpNameSize))
                return nullptr;
            std::memcpy(out, full.c_str(), full.size() + 1);
            return out;
        }
    }
    return nullptr;
}

char* _tempnam(const char* dir, const char* prefix)
{
    auto& st = taskState();
    auto tmp = dos().getenv("TMP");
    auto chosen = tmp ? existingDirectory(tmp->c_str()) : std::nullopt;
    if (!chosen)
        chosen = existingDirectory(dir);
    std::string directory = chosen ? *chosen : dos().currentDirectory();
    if (directory.back() != '\\')
        directory += '\\';
    std::string stem = std::string(prefix ? prefix : "").substr(0, 5);
    int digits = 8 - static_cast<int>(stem.size());
    // The largest number that fits the digits; a search stops after 64K names.
    uint64_t largest = (uint64_t{1} << (4 * digits)) - 1;
    for (uint64_t tries = 0; tries < std::min<uint64_t>(largest, 0x10000); ++tries) {
        st.tempnamCounter = static_cast<unsigned>(st.tempnamCounter % largest + 1);
        std::string number(static_cast<size_t>(digits), '0');
        for (unsigned v = st.tempnamCounter, i = 0; v && i < number.size(); v >>= 4, ++i)
            number[number.size() - 1 - i] = "0123456789ABCDEF"[v & 0xF];
        std::string full = directory + stem + number + ".TMP";
        auto h = dos().hostPath(full);
        std::error_code ec;
        if (h && !std::filesystem::exists(*h, ec)) {
            st.tempnamName = full;
            return st.tempnamName.data();
        }
    }
    return nullptr;
}

}  // namespace crt
