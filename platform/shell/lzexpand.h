// LZEXPAND: LZOpenFile, LZCopy, LZRead, LZSeek, LZClose on the machine's
// DOS files. A file opened for reading that holds SZDD data (szdd.h) is
// read expanded; any other file is read and copied as it is. LZ handles of
// expanded files are numbered from kLzHandleBase so they never collide
// with DOS handles; LZClose closes either kind.
//
// Not written yet: the expanded-name guessing of LZOpenFile for a missing
// file (trying the name with its last character replaced by "_") and
// GetExpandedName.
#pragma once

#include "platform/kernel/files.h"
#include "platform/kernel/types.h"

constexpr int16_t LZERROR_BADINHANDLE = -1;
constexpr int16_t LZERROR_BADOUTHANDLE = -2;
constexpr int16_t LZERROR_READ = -3;
constexpr int16_t LZERROR_WRITE = -4;
constexpr int16_t LZERROR_GLOBALLOC = -5;
constexpr int16_t LZERROR_GLOBLOCK = -6;
constexpr int16_t LZERROR_BADVALUE = -7;
constexpr int16_t LZERROR_UNKNOWNALG = -8;

namespace platform::shell {
constexpr HFILE kLzHandleBase = 1024;
}

// OpenFile; for OF_READ of a compressed file an LZ handle. Errors are
// HFILE_ERROR (the DOS error in the OFSTRUCT) or an LZERROR code.
HFILE LZOpenFile(LPCSTR fileName, OFSTRUCT* of, UINT style);
// Takes over an open DOS handle: an LZ handle for a compressed file, the
// same handle otherwise.
HFILE LZInit(HFILE source);
// Copies the (expanded) source to the destination; the bytes written or an
// LZERROR code.
LONG LZCopy(HFILE source, HFILE destination);
LONG CopyLZFile(HFILE source, HFILE destination);
int LZRead(HFILE file, void* buffer, int count);
LONG LZSeek(HFILE file, LONG offset, int origin);
void LZClose(HFILE file);
