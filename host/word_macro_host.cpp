#include "host/word_macro_host.h"

#include "standins/wordproc/word_control.h"
#include "standins/wordproc/word_processor.h"

#include "platform/user/window_api.h"

namespace host {

namespace {

using standin::wordproc::WordControl;
using standin::wordproc::WordProcessor;

constexpr const char* kWordEnded = "Word has ended";

// Runs `fn` in Word; its failure text, or kWordEnded when Word is gone.
std::string inWord(platform::Machine& m, const char* what, const std::function<std::string(WordProcessor&)>& fn)
{
    std::string failure;
    // Two failures are kept apart: a false result means `fn` did not run, while an error from Word
    // itself arrives in `failure`.
    if (!WordControl::of(m).inWord([&](WordProcessor& w) { failure = fn(w); }, what))
        return kWordEnded;
    return failure;
}

}  // namespace

HWND WordMacroHost::window()
{
    // The handle is tested before it is handed out, so a window that no longer exists comes back
    // as 0.
    HWND w = WordControl::of(machine_).window();
    return IsWindow(w) ? w : HWND{0};
}

std::optional<std::string> WordMacroHost::text()
{
    // The result of inWord is not needed here: if the lambda does not run, `text` simply stays
    // nullopt.
    std::optional<std::string> text;
    WordControl::of(machine_).inWord([&](WordProcessor& w) { text = w.active().text(); }, "Doc.Text");
    return text;
}

std::optional<std::string> WordMacroHost::selection()
{
    std::optional<std::string> text;
    WordControl::of(machine_).inWord([&](WordProcessor& w) { text = w.active().selectedText(); }, "Doc.Selection");
    return text;
}

std::string WordMacroHost::insert(const std::string& text)
{
    return inWord(machine_, "Doc.Insert", [&](WordProcessor& w) {
        w.insert(text);
        return std::string();
    });
}

std::string WordMacroHost::paste()
{
    return inWord(machine_, "Doc.Paste", [](WordProcessor& w) { return w.paste(); });
}

std::string WordMacroHost::newDocument()
{
    return inWord(machine_, "Doc.New", [](WordProcessor& w) {
        w.newDocument();
        return std::string();
    });
}

std::string WordMacroHost::save(const std::optional<std::string>& dosPath)
{
    // Only an absent path means saving under the document's own name; a path that is present but
    // empty still goes to save().
    return inWord(machine_, "Doc.Save",
                  [&](WordProcessor& w) { return dosPath ? w.save(*dosPath) : w.saveDocument(); });
}

}  // namespace host
