#include "platform/kernel/profile/profile_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace platform::profile {
namespace {

// For a target that does not exist yet. It is set with fchmod, so the umask does not narrow it.
constexpr mode_t kNewFileMode = 0644;

class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded (a late write error
    // can surface here).
    bool close()
    {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }
    void reset() { close(); }

private:
    int fd_;
};

// Removes the temporary file unless the rename has made it the real one.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (!committed_)
            ::unlink(path_.c_str());
    }
    const std::string& path() const { return path_; }
    void commit() { committed_ = true; }

private:
    std::string path_;
    bool committed_ = false;
};

std::string describe(const std::filesystem::path& file, const char* what, int error)
{
    return "cannot " + std::string(what) + " " + file.string() + ": " + std::strerror(error);
}

// An empty hook is tested first because calling an empty std::function throws.
bool injected(const WriteFaultHook& faults, WriteStep step) { return faults && faults(step); }

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::filesystem::path followLinks(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_symlink(file, ec))
        return file;
    auto target = std::filesystem::weakly_canonical(file, ec);
    return ec ? file : target;
}

void flushDirectory(const std::filesystem::path& directory)
{
    // Best effort: makes the rename itself durable; some file systems refuse.
    UniqueFd dir(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get());
}

constexpr std::string_view kTemporaryInfix = ".new-";
constexpr size_t kTemporarySuffix = 6;  // mkostemp's XXXXXX

// A crash between creating the temporary file and the rename leaves it
// behind, a whole copy of the file; the next write of the file removes
// every such copy (only one machine writes a drive, one task at a time, so
// none of them is still being written).
void removeLeftovers(const std::filesystem::path& target)
{
    const std::string prefix = target.filename().string() + std::string(kTemporaryInfix);
    std::error_code ec;
    std::filesystem::directory_iterator it(target.parent_path().empty() ? "." : target.parent_path(), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + kTemporarySuffix && name.compare(0, prefix.size(), prefix) == 0 &&
            it->is_regular_file(ec)) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

}  // namespace

FileContents readWholeFile(const std::filesystem::path& file)
{
    FileContents result;
    // O_NONBLOCK: a FIFO at the path must not stall the caller.
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            result.status = ReadStatus::Missing;
        } else {
            result.status = ReadStatus::Failed;
            result.error = describe(file, "read", error);
        }
        return result;
    }
    // Only a regular file is a profile: a folder or a device (endless, or
    // blocking) reads as a failure, so a write does not replace it either.
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = ReadStatus::Failed;
        result.error = "cannot read " + file.string() + ": not a regular file";
        return result;
    }
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.status = ReadStatus::Failed;
            result.error = describe(file, "read", errno);
            result.bytes.clear();
            return result;
        }
        if (n == 0)
            break;
        result.bytes.append(chunk, static_cast<size_t>(n));
    }
    result.status = ReadStatus::Read;
    return result;
}

WriteResult replaceFileContents(const std::filesystem::path& file, std::string_view bytes, const WriteFaultHook& faults)
{
    const auto target = followLinks(file);
    const auto directory = target.parent_path();

    removeLeftovers(target);
    if (injected(faults, WriteStep::CreateTemporary))
        return {false, describe(target, "create a file beside", EIO)};
    std::string pattern = target.string() + std::string(kTemporaryInfix) + std::string(kTemporarySuffix, 'X');
    UniqueFd fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!fd.valid())
        return {false, describe(target, "create a file beside", errno)};
    TemporaryFile temporary(pattern);

    struct stat existing {};
    const mode_t mode = ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : kNewFileMode;
    if (::fchmod(fd.get(), mode) != 0)
        return {false, describe(target, "set the mode of a file beside", errno)};

    if (injected(faults, WriteStep::WriteData)) {
        writeAll(fd.get(), bytes.substr(0, bytes.size() / 2));
        return {false, describe(target, "write", ENOSPC)};
    }
    if (!writeAll(fd.get(), bytes))
        return {false, describe(target, "write", errno)};

    if (injected(faults, WriteStep::Flush))
        return {false, describe(target, "flush", EIO)};
    if (::fsync(fd.get()) != 0)
        return {false, describe(target, "flush", errno)};
    if (!fd.close())
        return {false, describe(target, "flush", errno)};

    if (injected(faults, WriteStep::Replace))
        return {false, describe(target, "replace", EACCES)};
    if (::rename(temporary.path().c_str(), target.c_str()) != 0)
        return {false, describe(target, "replace", errno)};
    temporary.commit();
    flushDirectory(directory);
    return {true, {}};
}

}  // namespace platform::profile
