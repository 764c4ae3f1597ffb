// Fonts through FreeType: a LOGFONT is realized as one of the DejaVu faces
// (face_mapping.h) at a whole number of pixels per em, and its glyphs are
// rendered one bit deep, so text is crisp and every run draws the same
// pixels. A character's advance is a whole number of pixels and text is
// never kerned, so the width GetTextExtent reports is exactly the width
// TextOut and DrawText cover.
//
// Text is ANSI (code page 1252); characters without a glyph there, and the
// control characters, draw as the default character, a box.
//
// Traps: a realized font keeps the FreeType library alive through a shared
// handle, so it may outlive the engine that made it. A missing font file is
// an installation fault, not a program's: realize() throws FontFileMissing
// with the path and the Debian package to install.
#pragma once

#include "platform/gdi/face_mapping.h"
#include "platform/gdi/gdi_types.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform::gdi {

struct FontFileMissing : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One rendered character.
struct Glyph {
    int advance = 0;  // pixels the pen moves
    int left = 0;     // ink box: left of the pen position ...
    int top = 0;      // ... and top above the baseline
    int width = 0;
    int height = 0;
    std::vector<uint8_t> ink;  // width x height, row by row, 1 where the glyph is inked
};

// Requests above this many pixels per em are drawn at it: a huge height in
// a LOGFONT must not make FreeType render glyphs the size of a house.
constexpr int kMaxPixelsPerEm = 512;
// A LOGFONT height of 0 asks for the face's default size: the 8-point
// character height of the dialog faces at 96 dots per inch.
constexpr int kDefaultCharHeightPx = 11;

class RealizedFont {
public:
    RealizedFont(std::shared_ptr<FT_LibraryRec_> library, std::shared_ptr<const std::vector<uint8_t>> file,
                 const FaceChoice& face, int pixelsPerEmX, int pixelsPerEm, const LOGFONT& request);
    ~RealizedFont();
    RealizedFont(const RealizedFont&) = delete;
    RealizedFont& operator=(const RealizedFont&) = delete;

    // Every metric but the widest character's width, which asks every
    // character of the face; fullMetrics has it too (GetTextMetrics).
    const TEXTMETRIC& metrics() const { return metrics_; }
    const TEXTMETRIC& fullMetrics();
    const std::string& faceName() const { return face_.faceName; }
    int pixelsPerEm() const { return pixelsPerEm_; }
    const Glyph& glyph(unsigned char ch);
    int advance(unsigned char ch);
    // Underline and strike-out strokes: offset of the first row below (underline)
    // or above (strike-out) the baseline, and thickness, in pixels.
    int underlineOffset() const { return underlineOffset_; }
    int underlineThickness() const { return underlineThickness_; }
    int strikeoutOffset() const { return strikeoutOffset_; }

private:
    Glyph render(unsigned char ch);
    void measure(const LOGFONT& request);

    std::shared_ptr<FT_LibraryRec_> library_;
    std::shared_ptr<const std::vector<uint8_t>> file_;
    FT_FaceRec_* faceHandle_ = nullptr;
    FaceChoice face_;
    int pixelsPerEm_;
    TEXTMETRIC metrics_{};
    int underlineOffset_ = 1;
    int underlineThickness_ = 1;
    int strikeoutOffset_ = 3;
    std::array<std::optional<Glyph>, 256> glyphs_;
    std::array<std::optional<int>, 256> advances_;  // of glyphs not rendered yet
    bool measuredWidest_ = false;
};

class FontEngine {
public:
    explicit FontEngine(std::filesystem::path directory = kDejaVuDirectory);
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    const std::filesystem::path& directory() const { return directory_; }
    // Where the face files are looked for from now on (tests point it at
    // an empty folder to see the missing-file error).
    void setDirectory(std::filesystem::path directory);

    // The font a LOGFONT stands for; the same request gets the same object.
    std::shared_ptr<RealizedFont> realize(const LOGFONT& request);

private:
    struct Key {
        std::string file;
        int pixelsPerEmX, pixelsPerEm;
        bool italic, underline, strikeout;
        auto operator<=>(const Key&) const = default;
    };
    // A face file's bytes and the design units that turn a cell height into pixels per em.
    struct FaceFile {
        std::shared_ptr<const std::vector<uint8_t>> bytes;
        int unitsPerEm = 2048;
        int winAscent = 0;
        int winDescent = 0;
    };
    const FaceFile& loadFile(const std::string& name);
    int pixelsPerEmForCell(const FaceFile& file, int cellHeight) const;

    std::filesystem::path directory_;
    std::shared_ptr<FT_LibraryRec_> library_;
    std::map<std::string, FaceFile> files_;
    std::map<Key, std::shared_ptr<RealizedFont>> fonts_;
};

// The Unicode character an ANSI (code page 1252) byte stands for; 0 when
// it stands for none (control characters and the five unassigned codes).
char32_t ansiToUnicode(unsigned char ch);

}  // namespace platform::gdi
