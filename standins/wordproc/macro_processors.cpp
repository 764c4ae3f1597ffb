/*
 * Provides three WordPerfect programs and Ami Pro as images whose main function opens windows,
 * starts a DDE service and runs a message loop. An execute transaction's text is parsed into
 * statements, and each FileOpen reads a file into a Document that is added to the program's latest
 * run. MacroProcessors, fetched from the machine, holds the runs and maps each task to its server
 * and windows; the DDE callback finds its server that way. A run therefore has to be started and
 * its task attached before commands can arrive.
 */
#include "standins/wordproc/macro_processors.h"

#include "standins/common/dde_service.h"

#include "standins/wordproc/document_file.h"
#include "standins/wordproc/processor_windows.h"
#include "standins/wordproc/word_dde.h"
#include "standins/wordproc/word_resource_ids.h"

#include "platform/ddeml/ddeml.h"
#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/crt.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/task.h"
#include "platform/gdi/gdi.h"
#include "platform/user/message_pump.h"
#include "platform/user/user.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace standin::wordproc {

namespace {

using platform::ansi::equalsNoCase;

// The most bytes taken from one execute command; dataText cuts off what lies beyond.
constexpr DWORD kLongestExecute = 4096;

constexpr MacroProcessorKind kWordPerfect60{"WPWIN60",
                                            "WPWIN60",
                                            "C:\\WPWIN60",
                                            "C:\\WPWIN60\\WPWIN.EXE",
                                            "WordPerfect",
                                            "WordPerfect - Document1",
                                            "WPWin60_Macros",
                                            "Commands",
                                            CommandForm::WordPerfect};
// Answers to the same "WPWin60_Macros" and "Commands" names as the 6.0 program, so a client tells
// the two apart by module or path, not by these names.
constexpr MacroProcessorKind kWordPerfect61{"WPWIN61",
                                            "WPWIN61",
                                            "C:\\WPWIN61",
                                            "C:\\WPWIN61\\WPWIN.EXE",
                                            "WordPerfect",
                                            "WordPerfect - Document1",
                                            "WPWin60_Macros",
                                            "Commands",
                                            CommandForm::WordPerfect};
constexpr MacroProcessorKind kWordPerfect52{"WPWINFIL",
                                            "WPWINFIL",
                                            "C:\\WPWIN",
                                            "C:\\WPWIN\\WPWIN.EXE",
                                            "WordPerfect",
                                            "WordPerfect - [Document1 - unmodified]",
                                            "WordPerfect",
                                            "Commands",
                                            CommandForm::WordPerfect};
// The one kind here with bracketed commands, which go through parseStatements instead of
// parseWordPerfect.
constexpr MacroProcessorKind kAmiPro{
    "AMIPROUI", "AMIPROUI", "C:\\AMIPRO",          "C:\\AMIPRO\\AMIPRO.EXE", "AmiProWndA", "Ami Pro - [Untitled]",
    "AMIPRO",   "System",   CommandForm::Bracketed};

// WordPerfect's form: Name(Param:"text";Param:Value!) statements, one after
// the other.
bool parseWordPerfect(const std::string& text, std::vector<MacroStatement>& statements, std::string& why)
{
    size_t at = 0;
    for (;;) {
        // White space between statements is skipped; when nothing else is left, the text has been
        // read to its end.
        at = text.find_first_not_of(" \r\n\t", at);
        if (at == std::string::npos)
            break;
        // Everything up to the parenthesis is the command's name. Trailing text without one fails
        // the whole parse, even after good statements.
        const size_t open = text.find('(', at);
        if (open == std::string::npos) {
            why = "a command without parameters";
            return false;
        }
        MacroStatement st;
        st.command = text.substr(at, open - at);
        // Inside quotes, semicolons and parentheses are ordinary text, so Filename:"C:\A;B.DOC"
        // stays one parameter.
        bool quoted = false;
        size_t close = open + 1;
        std::string parameter;
        auto take = [&](const std::string& p) {
            // Splitting at the first colon leaves a drive's colon in the value:
            // Filename:"C:\X.DOC" gives the name Filename and the value "C:\X.DOC", quotes
            // included.
            const size_t colon = p.find(':');
            if (colon == std::string::npos)
                return;
            std::string value = p.substr(colon + 1);
            // Only a quoted Filename is kept; other parameters are passed over. The length check
            // stops a lone quote from counting as both the opening and the closing one.
            if (equalsNoCase(p.substr(0, colon), "Filename") && value.size() >= 2 && value.front() == '"' &&
                value.back() == '"')
                st.fileName = value.substr(1, value.size() - 2);
        };
        for (; close < text.size(); ++close) {
            const char c = text[close];
            if (c == '"')
                quoted = !quoted;
            // Either character ends a parameter, and the parenthesis ends the statement too. An
            // empty parameter list hands take an empty string, which it ignores for want of a
            // colon.
            if (!quoted && (c == ';' || c == ')')) {
                take(parameter);
                parameter.clear();
                if (c == ')')
                    break;
                continue;
            }
            // The quotes are kept, as take looks for them around the value.
            parameter += c;
        }
        // The loop ran out of text before a closing parenthesis; a quote still open tells which
        // reason to give.
        if (close >= text.size()) {
            why = quoted ? "a quoted text is not closed" : "a command is not closed";
            return false;
        }
        statements.push_back(std::move(st));
        at = close + 1;
    }
    if (statements.empty()) {
        why = "no command";
        return false;
    }
    return true;
}

std::string dataText(HDDEDATA data)
{
    // Asked without a buffer, DdeGetData answers the size of the data; the second call copies it.
    // A null handle counts as no data and gives an empty text.
    const DWORD size = data ? DdeGetData(data, nullptr, 0, 0) : 0;
    std::string text(std::min(size, kLongestExecute), '\0');
    if (!text.empty())
        DdeGetData(data, reinterpret_cast<LPBYTE>(text.data()), static_cast<DWORD>(text.size()), 0);
    // The text ends at its first NUL, so the terminator and any bytes after it are dropped.
    // Without a NUL the whole of it is kept.
    return text.substr(0, text.find('\0'));
}

}  // namespace

const MacroProcessorKind& wordPerfect60() { return kWordPerfect60; }
const MacroProcessorKind& wordPerfect61() { return kWordPerfect61; }
const MacroProcessorKind& wordPerfect52() { return kWordPerfect52; }
const MacroProcessorKind& amiPro() { return kAmiPro; }

std::string macroFolderOf(const MacroProcessorKind& kind) { return std::string(kind.folder) + "\\MACROS"; }

bool parseMacroStatements(CommandForm form, const std::string& text, std::vector<MacroStatement>& statements,
                          std::string& why)
{
    // Results of an earlier call are cleared first. After a failure the list may still hold the
    // statements read before the fault, so callers go by the return value.
    statements.clear();
    why.clear();
    if (form == CommandForm::WordPerfect)
        return parseWordPerfect(text, statements, why);
    std::vector<WordStatement> bracketed;
    if (!parseStatements(text, bracketed, why))
        return false;
    // Only the command and the file name are carried over, which gives both forms the same
    // statement type.
    for (const auto& b : bracketed)
        statements.push_back({b.command, b.fileName});
    return true;
}

MacroProcessors& MacroProcessors::of(platform::Machine& machine) { return machine.service<MacroProcessors>(); }

const MacroProcessorRun* MacroProcessors::lastRun(const std::string& module) const
{
    // Searched from the newest back, since a program started several times has several runs.
    for (auto it = runs_.rbegin(); it != runs_.rend(); ++it)
        if (it->module == module)
            return &*it;
    return nullptr;
}

MacroProcessorRun* MacroProcessors::lastRun(const std::string& module)
{
    // Shares the const search; casting const away is sound because this object is not const here.
    return const_cast<MacroProcessorRun*>(std::as_const(*this).lastRun(module));
}

MacroProcessorRun& MacroProcessors::startRun(const std::string& module, uint64_t at)
{
    // The run counts as running from the start, while its task and window stay zero until
    // processorMain fills them in.
    runs_.push_back({module, at, 0, 0, true, {}});
    return runs_.back();
}

ProcessorWindows* MacroProcessors::windowsOf(HTASK task) const
{
    const auto it = windows_.find(task);
    return it == windows_.end() ? nullptr : it->second;
}

bool MacroProcessors::inProgram(const std::string& module, const std::function<void(ProcessorWindows&)>& fn,
                                const std::string& what)
{
    const MacroProcessorRun* run = lastRun(module);
    // A run that has ended, or whose task the scheduler no longer finds, has no stack to run the
    // work on.
    platform::Task* task = run && run->running ? machine_.scheduler().find(run->task) : nullptr;
    if (!task)
        return false;
    HTASK handle = run->task;
    bool ran = false;
    // The windows are looked up again on the program's stack: it may have
    // ended while the work waited.
    bool reached = machine_.scheduler().callIn(
        *task,
        [&] {
            if (ProcessorWindows* w = windowsOf(handle)) {
                fn(*w);
                ran = true;
            }
        },
        what);
    // Both have to hold: the scheduler reached the task, and the task still had windows for fn to
    // work on.
    return reached && ran;
}

MacroProcessorServer* MacroProcessors::serverOf(HTASK task) const
{
    const auto it = servers_.find(task);
    return it == servers_.end() ? nullptr : it->second;
}

// The running program's DDE service.
class MacroProcessorServer {
public:
    MacroProcessorServer(const MacroProcessorKind& kind, MacroProcessors& record) : kind_(kind), record_(record) {}
    // Stops the DDE service on every way out of processorMain.
    ~MacroProcessorServer() { stop(); }
    MacroProcessorServer(const MacroProcessorServer&) = delete;
    MacroProcessorServer& operator=(const MacroProcessorServer&) = delete;

    bool start(PFNCALLBACK callback) { return dde_.start(callback, kind_.service, kind_.topic); }
    void stop() { dde_.stop(); }

    HDDEDATA onCallback(UINT type, HSZ hsz1, HSZ hsz2, HDDEDATA data)
    {
        switch (type) {
        case XTYP_CONNECT: return dde_.isOurs(hsz1, hsz2) ? TRUE : FALSE;
        case XTYP_EXECUTE: return execute(data);
        default: return 0;
        }
    }

private:
    HDDEDATA execute(HDDEDATA data)
    {
        platform::Machine& m = platform::Machine::current();
        MacroExecute e{kind_.moduleName, dataText(data), {}, m.clock().elapsed()};
        std::vector<MacroStatement> statements;
        // The whole text is parsed before anything is carried out, so a fault in the second
        // command keeps the first from opening its file. The parser writes its reason straight
        // into the outcome.
        if (parseMacroStatements(kind_.form, e.text, statements, e.outcome))
            for (const auto& st : statements) {
                e.outcome = carryOut(st);
                // The first failure ends the work; documents opened by earlier statements stay on
                // the run.
                if (!e.outcome.empty())
                    break;
            }
        // Worked out before the record is moved away in the next step. An empty outcome means
        // success, and failed commands are recorded as well.
        const bool done = e.outcome.empty();
        record_.record(std::move(e));
        return static_cast<HDDEDATA>(done ? DDE_FACK : DDE_FNOTPROCESSED);
    }

    std::string carryOut(const MacroStatement& st)
    {
        // FileOpen is the one command understood, in upper or lower case; FileClose() gives
        // "unknown command FileClose".
        if (!equalsNoCase(st.command, "FileOpen"))
            return "unknown command " + st.command;
        if (st.fileName.empty())
            return "FileOpen without a file name";
        std::string text;
        std::string failure = readTextFile(st.fileName, text);
        if (!failure.empty())
            return failure;
        Document doc(fileNameOf(st.fileName));
        doc.insert(text);
        // Inserting leaves the cursor after the text, so it is taken back to the start. markSaved
        // comes after the insert so that loading does not count as an edit.
        doc.moveDocumentStart();
        doc.setPath(st.fileName);
        doc.markSaved();
        if (MacroProcessorRun* run = record_.lastRun(kind_.moduleName))
            run->documents.push_back(std::move(doc));
        // The windows are told last, when the document is already on the run.
        if (platform::Task* task = platform::Task::current())
            if (ProcessorWindows* windows = record_.windowsOf(task->handle()))
                windows->opened();
        // An empty string tells execute that the statement succeeded.
        return {};
    }

    const MacroProcessorKind& kind_;
    MacroProcessors& record_;
    DdeService dde_;
};

namespace {

HDDEDATA processorDdeCallback(UINT type, UINT, HCONV, HSZ hsz1, HSZ hsz2, HDDEDATA data, DWORD, DWORD)
{
    // DDEML passes the callback no pointer of ours, so the server is found through the current
    // task. With no machine, task or attached server the answer is 0.
    platform::Machine* m = platform::Machine::currentOrNull();
    platform::Task* task = platform::Task::current();
    MacroProcessorServer* server = m && task ? MacroProcessors::of(*m).serverOf(task->handle()) : nullptr;
    return server ? server->onCallback(type, hsz1, hsz2, data) : 0;
}

int processorMain(const MacroProcessorKind& kind, HINSTANCE instance, int show)
{
    platform::Machine& m = platform::Machine::current();
    MacroProcessors& record = MacroProcessors::of(m);
    // A second start brings the running copy's window forward and leaves before a new run is
    // recorded. So a module has at most one running entry, its latest, which is the one the
    // lookups by module rely on.
    if (const MacroProcessorRun* last = record.lastRun(kind.moduleName); last && last->running) {
        SetActiveWindow(last->window);
        return 0;  // one copy at a time
    }
    const HTASK task = platform::Task::current()->handle();
    ProcessorWindows windows(kind, record);
    MacroProcessorRun& run = record.startRun(kind.moduleName, m.clock().elapsed());
    run.task = task;
    // Cleans up on every return, including a failed window creation. It is declared after windows,
    // so it is destroyed before them and the record lets go of them while they still exist.
    struct Ended {
        MacroProcessors& record;
        const char* module;
        HTASK task;
        ~Ended()
        {
            record.detach(task);
            if (MacroProcessorRun* run = record.lastRun(module))
                run->running = false;
        }
    } ended{record, kind.moduleName, task};
    MacroProcessorServer server(kind, record);
    // Attached before the windows are created and the service starts, so whatever runs in this
    // task from then on can look both up.
    record.attach(task, &server, &windows);
    if (!windows.create(instance, show))
        return 1;
    run.window = windows.frame();
    // The service starts only once the frame is stored in the run, so a command finds the
    // program's windows in place.
    server.start(processorDdeCallback);
    return platform::user::runMessageLoop();
}

platform::Image imageFor(const MacroProcessorKind& kind)
{
    platform::Image i = platform::programImage(kind.imageName, kind.moduleName);
    attachWordResources(i);
    // Capturing the kind by reference is sound because the kinds are constants that last as long
    // as the program.
    i.winMain = [&kind](HINSTANCE instance, HINSTANCE, LPSTR, int show) { return processorMain(kind, instance, show); };
    return i;
}

template <const MacroProcessorKind& Kind>
const platform::Image& imageOf()
{
    // Each kind is a separate instance of the template, so it has its own image, built on first
    // use and kept from then on.
    static const platform::Image image = imageFor(Kind);
    return image;
}

}  // namespace

platform::Manifest macroProcessorsManifest()
{
    platform::Manifest m;
    // Gives each program its folder and a MACROS folder inside it, such as C:\AMIPRO and
    // C:\AMIPRO\MACROS.
    for (const MacroProcessorKind* kind : {&kWordPerfect60, &kWordPerfect61, &kWordPerfect52, &kAmiPro})
        m.directory(kind->folder).directory(macroFolderOf(*kind));
    m.module(kWordPerfect60.programPath, imageOf<kWordPerfect60>());
    m.module(kWordPerfect61.programPath, imageOf<kWordPerfect61>());
    m.module(kWordPerfect52.programPath, imageOf<kWordPerfect52>());
    m.module(kAmiPro.programPath, imageOf<kAmiPro>());
    return m;
}

}  // namespace standin::wordproc
