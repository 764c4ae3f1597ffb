/*
 * Reads SZDD-compressed files as if they were plain ones. LZInit expands the whole file into
 * memory and hands out a handle from kLzHandleBase up, or gives back the DOS handle itself when
 * the data is not compressed. The other calls tell the two kinds apart by number, serving the
 * first from memory and passing the second to the DOS file functions. LZClose ends either kind.
 */
#include "platform/shell/lzexpand.h"

#include "platform/kernel/machine.h"
#include "platform/shell/szdd.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace platform::shell {

namespace {

// The expanded files open on a machine.
class LzFiles {
public:
    explicit LzFiles(Machine&) {}

    // The DOS handle is held only so that LZClose can close it; reads come from bytes. The
    // position may lie beyond the end of bytes.
    struct Open {
        HFILE dosHandle = HFILE_ERROR;
        std::vector<uint8_t> bytes;
        size_t position = 0;
    };

    HFILE add(Open f)
    {
        // Takes the lowest free number, so a closed handle's number is given out again.
        for (HFILE h = kLzHandleBase;; ++h)
            if (!files_.count(h)) {
                files_[h] = std::move(f);
                return h;
            }
    }
    Open* find(HFILE h)
    {
        auto it = files_.find(h);
        return it == files_.end() ? nullptr : &it->second;
    }
    void remove(HFILE h) { files_.erase(h); }

private:
    std::map<HFILE, Open> files_;
};

LzFiles& lzFiles() { return Machine::current().service<LzFiles>(); }

bool isLzHandle(HFILE h) { return h >= kLzHandleBase; }

// The whole remaining contents of a DOS file from its current position.
bool readAll(HFILE h, std::vector<uint8_t>& out)
{
    uint8_t chunk[4096];
    for (;;) {
        UINT n = _lread(h, chunk, sizeof chunk);
        if (n == static_cast<UINT>(-1))
            return false;
        if (n == 0)
            return true;
        out.insert(out.end(), chunk, chunk + n);
    }
}

}  // namespace

}  // namespace platform::shell

using platform::shell::isLzHandle;
using platform::shell::lzFiles;

HFILE LZInit(HFILE source)
{
    if (source < 0 || isLzHandle(source))
        return LZERROR_BADINHANDLE;
    // A move of 0 from the current position just reports it, so that an uncompressed file can be
    // put back where the caller had it.
    LONG start = _llseek(source, 0, 1);
    std::vector<uint8_t> data;
    if (start < 0 || !platform::shell::readAll(source, data))
        return LZERROR_READ;
    if (!platform::shell::isSzdd(data)) {
        _llseek(source, start, 0);
        return source;
    }
    auto expanded = platform::shell::expandSzdd(data);
    // Byte 8 of the header names the compression method. Failed data with anything but 'A' there
    // is an unknown algorithm; data that is too short or fails despite the 'A' is a read error.
    if (!expanded.error.empty())
        return data.size() > 8 && data[8] != 'A' ? LZERROR_UNKNOWNALG : LZERROR_READ;
    return lzFiles().add({source, std::move(expanded.bytes), 0});
}

HFILE LZOpenFile(LPCSTR fileName, OFSTRUCT* of, UINT style)
{
    HFILE h = OpenFile(fileName, of, style);
    // Only a plain open for reading is worth expanding; with OF_READWRITE, for instance, the
    // caller gets the DOS handle as it is.
    if (h == HFILE_ERROR || (style & (OF_PARSE | OF_DELETE | OF_EXIST)) || (style & 0x3) != OF_READ ||
        (style & OF_CREATE))
        return h;
    HFILE lz = LZInit(h);
    // The caller sees only the error code, so the DOS handle has to be closed here.
    if (lz < 0)
        _lclose(h);
    return lz;
}

int LZRead(HFILE file, void* buffer, int count)
{
    if (count < 0 || (!buffer && count > 0))
        return LZERROR_BADVALUE;
    if (!isLzHandle(file)) {
        UINT n = _lread(file, buffer, static_cast<UINT>(count));
        return n == static_cast<UINT>(-1) ? LZERROR_READ : static_cast<int>(n);
    }
    auto* f = lzFiles().find(file);
    if (!f)
        return LZERROR_BADINHANDLE;
    // The inner min keeps the subtraction from wrapping after a seek past the end. With 100 bytes,
    // position 90 and count 50 give 10, and position 120 gives 0.
    size_t n = std::min(static_cast<size_t>(count), f->bytes.size() - std::min(f->position, f->bytes.size()));
    if (n)
        std::memcpy(buffer, f->bytes.data() + f->position, n);
    f->position += n;
    return static_cast<int>(n);
}

LONG LZSeek(HFILE file, LONG offset, int origin)
{
    if (!isLzHandle(file))
        return _llseek(file, offset, origin);
    auto* f = lzFiles().find(file);
    if (!f)
        return LZERROR_BADINHANDLE;
    // An unknown origin becomes -1, which the next check rejects. With 100 bytes, origin 2 and
    // offset -10 lead to 90.
    LONG base = origin == 0   ? 0
                : origin == 1 ? static_cast<LONG>(f->position)
                : origin == 2 ? static_cast<LONG>(f->bytes.size())
                              : -1;
    if (base < 0 || base + offset < 0)
        return LZERROR_BADVALUE;
    f->position = static_cast<size_t>(base + offset);
    return static_cast<LONG>(f->position);
}

LONG LZCopy(HFILE source, HFILE destination)
{
    if (destination < 0 || isLzHandle(destination))
        return LZERROR_BADOUTHANDLE;
    if (!isLzHandle(source) && source < 0)
        return LZERROR_BADINHANDLE;
    // A DOS handle goes through LZInit, so a compressed source is expanded on the way; an
    // uncompressed one comes back as the same handle and is copied unchanged.
    HFILE from = isLzHandle(source) ? source : LZInit(source);
    if (from < 0)
        return from;
    LONG total = 0;
    char chunk[4096];
    for (;;) {
        int n = LZRead(from, chunk, sizeof chunk);
        if (n < 0)
            return n;
        if (n == 0)
            break;
        // A short write, as on a full disk, counts as a failure too.
        if (_lwrite(destination, chunk, static_cast<UINT>(n)) != static_cast<UINT>(n))
            return LZERROR_WRITE;
        total += n;
    }
    if (from != source) {
        // LZInit took the caller's handle over; it stays open for LZClose.
        auto* f = lzFiles().find(from);
        if (f)
            f->dosHandle = HFILE_ERROR;
        lzFiles().remove(from);
    }
    return total;
}

LONG CopyLZFile(HFILE source, HFILE destination) { return LZCopy(source, destination); }

void LZClose(HFILE file)
{
    if (!isLzHandle(file)) {
        if (file >= 0)
            _lclose(file);
        return;
    }
    auto* f = lzFiles().find(file);
    if (!f)
        return;
    if (f->dosHandle >= 0)
        _lclose(f->dosHandle);
    lzFiles().remove(file);
}
