/*
 * Collects directories, module files and text files as plain data, then writes them into a
 * machine's host folder. The Manifest methods only append entries and return the manifest, so
 * calls chain and pieces combine; the disk is untouched until install walks the entries in order.
 * There a module entry has two effects: its image joins the catalogue, and its file receives the
 * line by which the loader later finds that image.
 */
#include "platform/kernel/installation.h"

#include "platform/kernel/dos.h"
#include "platform/kernel/machine.h"

#include <fstream>
#include <utility>

namespace platform {

Manifest& Manifest::directory(std::string dosPath)
{
    entries_.push_back({ManifestEntry::Kind::Directory, std::move(dosPath), {}, nullptr});
    return *this;
}

Manifest& Manifest::module(std::string dosPath, const Image& image)
{
    // Only the image's address is kept, here and later in the catalogue, so the image must outlive
    // both.
    entries_.push_back({ManifestEntry::Kind::Module, std::move(dosPath), {}, &image});
    return *this;
}

Manifest& Manifest::text(std::string dosPath, std::string_view contents)
{
    entries_.push_back({ManifestEntry::Kind::Text, std::move(dosPath), std::string(contents), nullptr});
    return *this;
}

Manifest& Manifest::append(const Manifest& other)
{
    entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
    return *this;
}

Manifest kernelManifest()
{
    Manifest m;
    m.directory("C:\\WINDOWS").directory("C:\\WINDOWS\\SYSTEM").directory("C:\\TEMP");
    m.text("C:\\WINDOWS\\WIN.INI", "[windows]\r\n");
    return m;
}

Manifest moduleManifest(std::string dosPath, const Image& image)
{
    Manifest m;
    m.module(std::move(dosPath), image);
    return m;
}

std::string moduleFileText(const std::string& imageName) { return "IMAGE " + imageName + "\r\n"; }

void install(Machine& machine, const Manifest& manifest)
{
    Dos& dos = machine.dos();
    for (auto& e : manifest.entries()) {
        auto host = dos.hostPath(e.dosPath);
        if (!host)
            throw std::runtime_error("installation: no drive for " + e.dosPath);
        std::error_code ec;
        if (e.kind == ManifestEntry::Kind::Directory) {
            std::filesystem::create_directories(*host, ec);
            continue;
        }
        // Parent folders are made for files too, so a file entry needs no directory entry before
        // it.
        std::filesystem::create_directories(host->parent_path(), ec);
        std::ofstream out(*host, std::ios::binary | std::ios::trunc);
        if (e.kind == ManifestEntry::Kind::Module) {
            machine.images().add(*e.image);
            out << moduleFileText(e.image->name);
        } else {
            out << e.text;
        }
        // A file that could not be opened, for instance because its parent folder could not be
        // made, is reported here.
        if (!out)
            throw std::runtime_error("installation: cannot write " + e.dosPath);
    }
}

}  // namespace platform
