#include "standins/wordproc/word_processor.h"

#include "standins/wordproc/wordproc_program.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/global_memory.h"
#include "platform/shell/commdlg.h"
#include "platform/user/user.h"

#include <algorithm>
#include <cctype>

namespace standin::wordproc {

namespace {

constexpr unsigned char kCtrlV = 0x16;
// The Save As dialog's file types: pairs of a name and its pattern.
constexpr const char kDocumentFilter[] = "Word Document (*.doc)\0*.doc\0Text Only (*.txt)\0*.txt\0"
                                         "All Files (*.*)\0*.*\0";

// The file name part of a DOS path, upper-cased as DOS shows names.
std::string fileNameOf(const std::string& dosPath)
{
    size_t slash = dosPath.find_last_of("\\/:");
    std::string name = slash == std::string::npos ? dosPath : dosPath.substr(slash + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

// The clipboard, open for one reading and closed again whatever happens.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
    ~OpenedClipboard()
    {
        if (open_)
            CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    bool open() const { return open_; }

private:
    bool open_;
};

}  // namespace

WordProcessor::WordProcessor() { newDocument(); }

void WordProcessor::setWindow(HWND window)
{
    window_ = window;
    changed();
}

void WordProcessor::newDocument()
{
    documents_.push_back(std::make_unique<Document>("Document" + std::to_string(++documentsMade_)));
    active_ = documents_.size() - 1;
    changed();
}

std::string WordProcessor::title() const { return kTitlePrefix + documents_[active_]->name(); }

void WordProcessor::changed()
{
    if (!window_)
        return;
    std::string t = title();
    char shown[256] = {};
    GetWindowText(window_, shown, sizeof shown);
    if (t != shown)
        SetWindowText(window_, t.c_str());
    InvalidateRect(window_, nullptr, TRUE);
}

void WordProcessor::insert(const std::string& text)
{
    active().insert(text);
    changed();
}

std::string WordProcessor::paste()
{
    std::string text;
    {
        OpenedClipboard clipboard(window_);
        if (!clipboard.open())
            return "the clipboard is open in another program";
        HANDLE data = GetClipboardData(CF_TEXT);
        if (!data)
            return "the clipboard holds no text";
        const char* p = static_cast<const char*>(GlobalLock(data));
        if (!p)
            return "the clipboard's text cannot be read";
        text = p;
        GlobalUnlock(data);
    }
    insert(text);
    return {};
}

std::string WordProcessor::save(const std::string& dosPath)
{
    Document& doc = active();
    crt::UniqueFile f(crt::fopen(dosPath.c_str(), "wb"));
    if (!f)
        return "cannot write " + dosPath;
    const std::string& text = doc.text();
    bool ok = crt::fwrite(text.data(), 1, text.size(), f.get()) == text.size();
    ok = crt::fclose(f.release()) == 0 && ok;
    if (!ok)
        return "cannot write " + dosPath;
    doc.rename(fileNameOf(dosPath));
    doc.setPath(dosPath);
    doc.markSaved();
    changed();
    return {};
}

std::string WordProcessor::openFile(const std::string& dosPath)
{
    crt::UniqueFile f(crt::fopen(dosPath.c_str(), "rb"));
    if (!f)
        return "cannot open " + dosPath;
    std::string text;
    char buffer[512];
    for (size_t n; (n = crt::fread(buffer, 1, sizeof buffer, f.get())) > 0;)
        text.append(buffer, n);
    if (crt::ferror(f.get()))
        return "cannot read " + dosPath;
    auto doc = std::make_unique<Document>(fileNameOf(dosPath));
    doc->insert(text);
    doc->moveDocumentStart();
    doc->setPath(dosPath);
    doc->markSaved();
    documents_.push_back(std::move(doc));
    active_ = documents_.size() - 1;
    changed();
    return {};
}

std::string WordProcessor::saveAs()
{
    char file[260] = {};
    std::string current = active().path().empty() ? active().name() + ".DOC" : active().path();
    current.copy(file, sizeof file - 1);
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = window_;
    ofn.lpstrFilter = kDocumentFilter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrTitle = "Save As";
    ofn.lpstrDefExt = "doc";
    ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    if (!GetSaveFileName(&ofn)) {
        DWORD error = CommDlgExtendedError();
        return error == 0 ? std::string(kCancelled) : "the Save As dialog failed (" + std::to_string(error) + ")";
    }
    return save(file);
}

std::string WordProcessor::saveDocument()
{
    return active().path().empty() ? saveAs() : save(active().path());
}

void WordProcessor::onCharacter(unsigned char c)
{
    Document& doc = active();
    if (c == '\r')
        doc.insert("\r\n");
    else if (c == '\b')
        doc.backspace();
    else if (c == kCtrlV) {
        paste();
        return;
    } else if (c == '\t' || c >= 0x20)
        doc.insert(std::string(1, static_cast<char>(c)));
    else
        return;  // other control characters type nothing
    changed();
}

void WordProcessor::onKey(BYTE vk)
{
    Document& doc = active();
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (vk) {
    case VK_LEFT: doc.moveLeft(); break;
    case VK_RIGHT: doc.moveRight(); break;
    case VK_HOME: ctrl ? doc.moveDocumentStart() : doc.moveLineStart(); break;
    case VK_END: ctrl ? doc.moveDocumentEnd() : doc.moveLineEnd(); break;
    case VK_DELETE: doc.deleteForward(); break;
    case VK_INSERT:
        if (shift)
            paste();
        return;
    case VK_F12:
        shift ? saveDocument() : saveAs();
        return;
    default: return;
    }
    changed();
}

}  // namespace standin::wordproc
