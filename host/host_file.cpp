/*
 * Checks host paths and reads whole regular files, wording each refusal as a sentence for the
 * user. The two checks return that sentence, or nothing when the path will do, while
 * readRegularFile returns the text and leaves the sentence in why. It examines the descriptor it
 * has opened, so the file judged is the file read.
 */
#include "host/host_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

std::string describe(const std::string& path, const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        return path + " is a folder, not a file";
    return path + " is not a regular file";
}

}  // namespace

std::optional<std::string> notARegularFile(const std::string& path, bool mayBeMissing)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // ENOENT alone counts as missing; other errors, such as a denied folder, are reported even
        // when the file may be missing.
        if (errno == ENOENT && mayBeMissing)
            return std::nullopt;
        return "cannot read " + path + ": " + std::strerror(errno);
    }
    if (!S_ISREG(info.st_mode))
        return describe(path, info);
    return std::nullopt;
}

std::optional<std::string> notAFolder(const std::string& path)
{
    std::error_code made, seen;
    std::filesystem::create_directories(path, made);
    // Whether a folder is there now decides the answer; the error from creating it serves only as
    // the reason.
    if (std::filesystem::is_directory(path, seen))
        return std::nullopt;
    const std::error_code& why = made ? made : seen;
    return path + " cannot be a folder" + (why ? ": " + why.message() : std::string());
}

std::optional<std::string> readRegularFile(const std::string& path, std::string& why)
{
    // Opened without blocking, so a FIFO cannot hold the command before it
    // is seen to be one.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = describe(path, info);
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    char block[65536];
    for (;;) {
        ssize_t n = ::read(fd, block, sizeof block);
        // A signal interrupted the call before it read anything, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            why = "cannot read " + path + ": " + std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        text.append(block, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

}  // namespace host
