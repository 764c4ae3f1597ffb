// The names in host folders, kept for finding a DOS path component without
// regard to case: listing a folder for every component of every path (each
// profile read walks C:\WINDOWS) cost more than the read itself.
//
// A name the host spells as asked is taken at once. Otherwise the folder's
// listing answers; a listing stays in use while the folder's identity and
// change times are those seen when it was made, and only if the clock the
// file system stamps changes with had moved past the folder's last change
// when it was made: a change in the same tick could otherwise leave the
// times as they were, so such a listing is made again at each look, unless
// a name it holds is confirmed by one look at the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace platform {

class HostDirectoryCache {
public:
    // The entry of `folder` whose name equals `name` without regard to
    // case (ASCII), as the host spells it; nothing when the folder has no
    // such entry or is no folder.
    std::optional<std::string> find(const std::filesystem::path& folder, const std::string& name);

private:
    struct Stamp {
        unsigned long device = 0, inode = 0;
        long long modifiedSec = 0, modifiedNsec = 0, changedSec = 0, changedNsec = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Listing {
        Stamp stamp;
        bool settled = false;  // no change can hide behind the stamp
        std::unordered_map<std::string, std::string> byUpperName;
    };
    static std::optional<Stamp> stampOf(const std::filesystem::path& folder);
    static void list(const std::filesystem::path& folder, const Stamp& stamp, Listing& out);

    std::unordered_map<std::string, Listing> folders_;
};

}  // namespace platform
