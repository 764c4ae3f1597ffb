// The pieces of the DOS C runtime the system uses, on the machine's drives:
// buffered streams in text mode (CR LF is read as LF and LF written as
// CR LF; Ctrl-Z ends a text file) or binary mode ("b"), a temporary-name
// service that prefers TMP, the environment, and file and directory
// operations. Named as the C runtime names them, inside namespace crt.
#pragma once

#include "platform/kernel/types.h"

#include <cstddef>
#include <memory>
#include <string>

namespace crt {

constexpr int CRT_EOF = -1;
constexpr int kTmpNameSize = 144;
constexpr int SEEK_SET_ = 0;
constexpr int SEEK_CUR_ = 1;
constexpr int SEEK_END_ = 2;

class FILE;

FILE* fopen(const char* path, const char* mode);
int fclose(FILE* f);
int fgetc(FILE* f);
int ungetc(int c, FILE* f);
char* fgets(char* buffer, int size, FILE* f);
size_t fread(void* buffer, size_t size, size_t count, FILE* f);
int fputc(int c, FILE* f);
int fputs(const char* s, FILE* f);
size_t fwrite(const void* buffer, size_t size, size_t count, FILE* f);
int fflush(FILE* f);
int feof(FILE* f);
int ferror(FILE* f);
long ftell(FILE* f);
int fseek(FILE* f, long offset, int origin);

int remove(const char* path);
int rename(const char* from, const char* to);
int _mkdir(const char* path);
int _rmdir(const char* path);
int _chdir(const char* path);
char* _getcwd(char* buffer, int size);
int _access(const char* path, int mode);  // 0 exists, 2 writable, 4 readable

// What _stat tells of a file. The DOS runtime's st_dev is the drive and its
// st_ino always 0; ours are the host file's device and inode, so two names
// of one file (a link, another drive mapping the same folder) are seen to
// be one.
struct _stat {
    uint64_t st_dev = 0;
    uint64_t st_ino = 0;
    long st_size = 0;
    bool directory = false;
};
// 0 and `info` filled, or -1 when there is no such file or directory.
int _stat(const char* path, struct _stat* info);
const char* getenv(const char* name);  // a copy owned by the task, valid until the next call
// A unique name in the directory of TMP (else TEMP, else the current
// directory); into buffer (kTmpNameSize bytes) or a task-owned buffer.
char* tmpnam(char* buffer);
// A unique name "<dir>\<prefix><n>.TMP" that no file has yet: the prefix
// cut to 5 characters, n a hexadecimal number counting up per task from 1
// and filling the base name to 8 characters. The directory is TMP's when
// that names an existing directory, else `dir` when it names one, else the
// current directory. The name stays in a task-owned buffer until the next
// call (the DOS runtime hands back a heap copy; ours needs no freeing).
char* _tempnam(const char* dir, const char* prefix);

// Closes a stream when it goes out of scope.
struct FileCloser {
    void operator()(FILE* f) const { fclose(f); }
};
using UniqueFile = std::unique_ptr<FILE, FileCloser>;

}  // namespace crt
