#include "platform/kernel/host_directory_cache.h"

#include <sys/stat.h>

#include <ctime>

namespace platform {

namespace {

std::string upperAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool before(long long sec, long long nsec, const timespec& t)
{
    return sec < t.tv_sec || (sec == t.tv_sec && nsec < t.tv_nsec);
}

}  // namespace

std::optional<HostDirectoryCache::Stamp> HostDirectoryCache::stampOf(const std::filesystem::path& folder)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return Stamp{static_cast<unsigned long>(st.st_dev),     static_cast<unsigned long>(st.st_ino),
                 static_cast<long long>(st.st_mtim.tv_sec), static_cast<long long>(st.st_mtim.tv_nsec),
                 static_cast<long long>(st.st_ctim.tv_sec), static_cast<long long>(st.st_ctim.tv_nsec)};
}

void HostDirectoryCache::list(const std::filesystem::path& folder, const Stamp& stamp, Listing& out)
{
    // The file system stamps a change of a folder's entries with the coarse
    // clock: read before the listing, a modification time older than it
    // cannot be repeated by a later change. A file system that keeps whole
    // seconds only gets a margin of two.
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    if (stamp.modifiedNsec == 0)
        now.tv_sec -= 2;
    out.stamp = stamp;
    out.settled = before(stamp.modifiedSec, stamp.modifiedNsec, now);
    out.byUpperName.clear();
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        out.byUpperName.try_emplace(upperAscii(name), name);
    }
}

std::optional<std::string> HostDirectoryCache::find(const std::filesystem::path& folder, const std::string& name)
{
    // The usual case costs one look: the host spells the name as asked.
    struct stat st {};
    if (::stat((folder / name).c_str(), &st) == 0)
        return name;
    std::optional<Stamp> stamp = stampOf(folder);
    if (!stamp) {
        folders_.erase(folder.native());
        return std::nullopt;
    }
    const std::string key = upperAscii(name);
    auto [it, made] = folders_.try_emplace(folder.native());
    Listing& listing = it->second;
    // A settled listing whose stamp stands is the folder as it is: a name
    // it lacks is not there (a profile that does not exist is asked for
    // often). Another may still know the host's spelling, which one look
    // confirms, before the folder is listed again.
    if (made || !listing.settled || !(listing.stamp == *stamp)) {
        if (!made)
            if (auto known = listing.byUpperName.find(key); known != listing.byUpperName.end())
                if (::stat((folder / known->second).c_str(), &st) == 0)
                    return known->second;
        list(folder, *stamp, listing);
    }
    auto found = listing.byUpperName.find(key);
    if (found == listing.byUpperName.end())
        return std::nullopt;
    return found->second;
}

}  // namespace platform
