// An infobase as the stand-in keeps it: its title, the DOS path of its
// file, whether it accepts changes, its text (CR LF line ends), the cursor
// and selection in the text, and the last query run in it.
//
// The file format (README.md): a first line "FOLIO INFOBASE", header lines
// "Key: value" (Title, Access, Query), a line "Text:", then the text as it
// is, to the end of the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace standin::folio {

inline constexpr size_t kMaxTitleLength = 127;
inline constexpr std::string_view kInfobaseMagic = "FOLIO INFOBASE";

struct Infobase {
    std::string title;
    std::string path;
    bool writable = true;
    std::string text;
    size_t cursor = 0;
    size_t selectionStart = 0;
    size_t selectionLength = 0;
    std::string query;

    std::string selectedText() const;
    // Puts text in at the cursor and leaves the cursor after it.
    void insertAtCursor(std::string_view part);
    void append(std::string_view part);
    // Clamps a selection to the text; the cursor goes to its end.
    void select(size_t start, size_t length);
};

// Reads an infobase file's contents; the error says which line is wrong.
std::variant<Infobase, std::string> parseInfobase(std::string_view contents, const std::string& path);
std::string formatInfobase(const Infobase& infobase);

// Whole-file access on the machine's drive; "" or why it failed.
std::variant<Infobase, std::string> loadInfobase(const std::string& dosPath);
std::string saveInfobase(const Infobase& infobase);

}  // namespace standin::folio
