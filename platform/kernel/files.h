// The Win16 file functions: OpenFile, the _l functions, temporary names,
// directory searches and the Windows and system directories. All paths are
// DOS paths of the machine (see dos.h).
#pragma once

#include "platform/kernel/types.h"

constexpr UINT OF_READ = 0x0000;
constexpr UINT OF_WRITE = 0x0001;
constexpr UINT OF_READWRITE = 0x0002;
constexpr UINT OF_SHARE_COMPAT = 0x0000;
constexpr UINT OF_SHARE_EXCLUSIVE = 0x0010;
constexpr UINT OF_SHARE_DENY_WRITE = 0x0020;
constexpr UINT OF_SHARE_DENY_READ = 0x0030;
constexpr UINT OF_SHARE_DENY_NONE = 0x0040;
constexpr UINT OF_PARSE = 0x0100;
constexpr UINT OF_DELETE = 0x0200;
constexpr UINT OF_VERIFY = 0x0400;
constexpr UINT OF_CANCEL = 0x0800;
constexpr UINT OF_CREATE = 0x1000;
constexpr UINT OF_PROMPT = 0x2000;
constexpr UINT OF_EXIST = 0x4000;
constexpr UINT OF_REOPEN = 0x8000;

constexpr int READ = 0;
constexpr int WRITE = 1;
constexpr int READ_WRITE = 2;

constexpr BYTE TF_FORCEDRIVE = 0x80;

constexpr UINT OFS_MAXPATHNAME = 128;

struct OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    UINT nErrCode;
    BYTE reserved[4];
    char szPathName[OFS_MAXPATHNAME];
};

HFILE OpenFile(LPCSTR fileName, OFSTRUCT* of, UINT style);
HFILE _lopen(LPCSTR path, int readWrite);
HFILE _lcreat(LPCSTR path, int attribute);
UINT _lread(HFILE h, void* buffer, UINT bytes);
UINT _lwrite(HFILE h, const void* buffer, UINT bytes);
LONG _llseek(HFILE h, LONG offset, int origin);
HFILE _lclose(HFILE h);

// `<dir>\~PPPUUUU.TMP`; drive 0 (or without TF_FORCEDRIVE) uses TEMP's
// directory. Unique 0 creates the file, trying numbers until one is free.
int GetTempFileName(BYTE driveLetter, LPCSTR prefix, UINT unique, LPSTR tempFileName);
char GetTempDrive(char driveLetter);

UINT GetWindowsDirectory(LPSTR buffer, UINT size);
UINT GetSystemDirectory(LPSTR buffer, UINT size);
LPSTR GetDOSEnvironment();

// The C runtime's directory search (ordinary files and, with the attribute,
// sub-directories); 0 on success, the DOS error otherwise.
constexpr unsigned _A_NORMAL = 0x00;
constexpr unsigned _A_RDONLY = 0x01;
constexpr unsigned _A_HIDDEN = 0x02;
constexpr unsigned _A_SYSTEM = 0x04;
constexpr unsigned _A_SUBDIR = 0x10;
constexpr unsigned _A_ARCH = 0x20;

struct _find_t {
    char reserved[21];  // the search's own state
    char attrib;
    WORD wr_time;
    WORD wr_date;
    LONG size;
    char name[13];
};

unsigned _dos_findfirst(LPCSTR pattern, unsigned attributes, _find_t* found);
unsigned _dos_findnext(_find_t* found);
