// A fresh host folder per test, removed afterwards, with helpers to put bytes
// into a profile file and read them back exactly.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <fstream>
#include <iterator>
#include <string>

namespace platform::profile::testing {

class ProfileFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "profile-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir_, ec);
    }

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path file(const std::string& name = "TEST.INI") const { return dir_ / name; }

    static void put(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string contents(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Names of everything in the test folder, to catch leftover temporary files.
    std::string listing() const
    {
        std::set<std::string> sorted;  // the folder's own order is no order
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            sorted.insert(entry.path().filename().string());
        std::string names;
        for (const auto& name : sorted)
            names += name + " ";
        return names;
    }

private:
    std::filesystem::path dir_;
};

// Shows control bytes, so a failure prints "a\0b\r\n" readably.
inline std::string visible(const std::string& bytes)
{
    std::string out;
    for (unsigned char c : bytes) {
        switch (c) {
        case '\0': out += "\\0"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case 0x1A: out += "^Z"; break;
        default:
            if (c < 0x20 || c >= 0x7F) {
                static const char digits[] = "0123456789ABCDEF";
                out += "\\x";
                out += digits[c >> 4];
                out += digits[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out;
}

}  // namespace platform::profile::testing
