/*
 * Makes the research client and its logon ID library loadable by the machine: their images, the
 * files they install, and the code that runs when they start. researchClientMain keeps the client
 * and its DDE server on its own stack for the length of the message loop, and lends pointers to
 * them to the control and to the instance state. clientCallback gets no context of its own, so it
 * finds the server through that state.
 */
#include "standins/research/research_program.h"
#include "standins/research/corpus_generator.h"

#include "standins/research/control.h"
#include "standins/research/dde_server.h"
#include "standins/research/frame_window.h"
#include "standins/research/research_client.h"

#include "platform/kernel/export_binding.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"
#include "platform/user/message_pump.h"
#include "platform/user/user.h"

#include <cstring>

// Declared at global scope, outside standin::research, because their definitions must match these
// unqualified names.
extern const std::string_view kStandinResearchResourceScript;
extern const std::string_view kStandinResearchIdsHeader;

namespace standin::research {

namespace {

// The program instance's state: the DDE side of the running client.
struct ProgramState : platform::ModuleInstance {
    // Borrowed from researchClientMain's stack; null before the server is set up and again once
    // the program ends.
    DdeServer* dde = nullptr;
};

// Null outside a task, or in a task not running this program. The cast holds because the image's
// makeInstance creates a ProgramState.
ProgramState* programState()
{
    platform::Machine& m = platform::Machine::current();
    platform::Task* task = platform::Task::current();
    platform::ProgramInstance* p = task ? m.modules().programOfTask(task->handle(), &researchClientImage()) : nullptr;
    return p && p->instance ? static_cast<ProgramState*>(p->instance.get()) : nullptr;
}

HDDEDATA clientCallback(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA data, DWORD, DWORD)
{
    ProgramState* self = programState();
    if (!self || !self->dde)
        return 0;
    // dde is tested again after this call, since the pointer is cleared when the program ends.
    HDDEDATA answer = self->dde->onCallback(type, format, conv, hsz1, hsz2, data);
    // What the screen shows may have changed with it (or with time).
    if (self->dde)
        ResearchClientControl::of(platform::Machine::current()).screenMayHaveChanged();
    return answer;
}

// A DOS text file's line ends.
std::string crLf(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Returns 0 after a normal end or when another client already runs, and 1 when the window or the
// DDE service cannot be started. The order matters: the second-start check comes before Detach
// exists, so leaving there does not cut the first client's link.
int researchClientMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    platform::Machine& m = platform::Machine::current();
    ResearchClientControl& control = ResearchClientControl::of(m);
    // One research client at a time: a second start leaves the first.
    if (control.running())
        return 0;
    ProgramState* self = programState();
    ResearchClient client(control.corpus(), control.memory());
    // Declared after the client it refers to and before detach. Destruction runs in reverse, so
    // the borrowed pointers are cleared while both objects still exist.
    DdeServer dde(client, control);
    // Ends the link to the control however the program ends (also when the
    // machine stops it); windows and DDE objects go with the task.
    struct Detach {
        ResearchClientControl& control;
        ProgramState* self;
        ~Detach()
        {
            control.detach();
            if (self)
                self->dde = nullptr;
        }
    } detach{control, self};
    HWND frame = createFrameWindow(instance, show);
    if (!frame)
        return 1;
    control.attach(&client, frame);
    // Set before dde.start, as a callback arriving earlier would find no server and answer 0.
    if (self)
        self->dde = &dde;
    if (!dde.start(&clientCallback))
        return 1;
    // DDE callbacks run inside the loop's GetMessage.
    platform::user::runMessageLoop();
    dde.stop();
    return 0;
}

}  // namespace

// Built once, on first use. programState passes this object's address to find the program, so
// callers must keep the reference and not a copy.
const platform::Image& researchClientImage()
{
    static const platform::Image image = [] {
        platform::Image i = platform::programImage("QUIRA", kModuleName);
        i.makeInstance = [] { return std::make_unique<ProgramState>(); };
        i.winMain = researchClientMain;
        i.resourceScript = kStandinResearchResourceScript;
        i.resourceFile = "research_client.rc";
        i.resourceHeaders = {{"standins/research/research_client_ids.h", kStandinResearchIdsHeader}};
        return i;
    }();
    return image;
}

const platform::Image& idListImage()
{
    static const platform::Image image = [] {
        platform::Image i = platform::libraryImage("IDLIST", "IDLIST");
        i.exports = {platform::exportOf<&GetLogonId>("GetLogonId", 1)};
        return i;
    }();
    return image;
}

platform::Manifest researchClientManifest()
{
    platform::Manifest m;
    m.directory(kProgramFolder)
        .directory(kDownloadDirectory)
        .module(kProgramPath, researchClientImage())
        .module(kIdListPath, idListImage())
        .text(kClientIniPath, "[Current USP Settings]\r\nValidation=0\r\n");
    return m;
}

// The corpus is stored as generated; only the brief has its line ends converted. crLf expects bare
// line feeds, as an existing "\r\n" would become "\r\r\n".
platform::Manifest sampleDataManifest()
{
    platform::Manifest m;
    m.text(kLargeCorpusPath, generatedCorpusText())
        .directory(kSampleBriefFolder)
        .text(kSampleBriefPath, crLf(sampleBriefText()));
    return m;
}

}  // namespace standin::research

// Returns 0 and leaves the buffer untouched when it is null or the control is set to fail. An
// empty ID still succeeds, giving an empty string.
extern "C" int16_t GetLogonId(HWND, char* buffer)
{
    using standin::research::ResearchClientControl;
    ResearchClientControl& control = ResearchClientControl::of(platform::Machine::current());
    if (!buffer || control.idListFails())
        return 0;
    // Seven characters and the closing zero fill the 8-byte buffer exactly, so "ABCDEFGHIJ"
    // arrives as "ABCDEFG".
    std::string id = control.logonId().substr(0, 7);
    std::memcpy(buffer, id.c_str(), id.size() + 1);
    return 1;
}
