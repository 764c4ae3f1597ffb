// What the activity monitor's tests share: a window standing for the
// research dialog (the research dialog is a module of its own), a machine
// with the research client stand-in installed, and the ways a test lets
// virtual time pass while the calling task keeps its messages flowing.
#pragma once

#include "core/client/client_interface.h"
#include "core/client/client_link.h"
#include "core/client/dde_link.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/kernel/installation.h"
#include "standins/research/control.h"
#include "standins/research/research_program.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace core::tests {

// A top-level window of the calling task with one static control for each
// id, standing for a dialog that carries controls of those ids.
inline HWND makeWindowWithControls(const char* title, std::initializer_list<int> ids)
{
    const HWND window = makeCallerWindow(title);
    int y = 4;
    for (int id : ids) {
        CreateWindow("static", "", WS_CHILD | WS_VISIBLE, 4, y, 120, 16, window,
                     static_cast<HMENU>(static_cast<UINT>(id)), 0, nullptr);
        y += 18;
    }
    return window;
}

inline std::string controlText(HWND window, int id)
{
    char text[64] = "";
    GetDlgItemText(window, id, text, sizeof text);
    return text;
}

inline bool controlShown(HWND window, int id) { return IsWindowVisible(GetDlgItem(window, id)) != FALSE; }

// Dispatches the calling task's messages (dialog messages go to the research
// dialog while it is open) for `ms` of virtual time.
inline void pumpFor(LibraryState& state, DWORD ms)
{
    const DWORD start = GetTickCount();
    platform::user::MessagePump pump;
    while (GetTickCount() - start < ms)
        dispatchOneMessage(state.session, pump);
}

// Dispatches until `done` holds or `ms` of virtual time have passed; the
// time it took, or ms + 1 when it did not happen.
inline DWORD pumpUntil(LibraryState& state, DWORD ms, const std::function<bool()>& done)
{
    const DWORD start = GetTickCount();
    platform::user::MessagePump pump;
    while (!done()) {
        if (GetTickCount() - start > ms)
            return ms + 1;
        dispatchOneMessage(state.session, pump);
    }
    return GetTickCount() - start;
}

using LoadQuiraProc = int16_t (*)();

// A machine with QUIRA-VK and the research client stand-in, which the
// library starts and talks to the way it always does.
class MonitorWithClient : public ::testing::Test {
protected:
    QuiraVkMachine m;

    void SetUp() override { platform::install(m.machine, standin::research::researchClientManifest()); }

    standin::research::ResearchClientControl& client()
    {
        return standin::research::ResearchClientControl::of(m.machine);
    }

    // The body runs with a session whose caller window is `caller` (made
    // here), whose conversation with the started research client is open;
    // afterwards everything is released and the machine holds what it held
    // before.
    void withSession(const std::function<void(const LoadedLibrary&, LibraryState&, SessionRecord&)>& body)
    {
        m.run([&](const LoadedLibrary& lib) {
            const auto before = m.resources();
            LibraryState& state = lib.state();
            caller = makeCallerWindow("Microsoft Word - Brief.doc");
            ASSERT_TRUE(createSessionRecord(state.session, caller));
            ASSERT_TRUE(initialiseDde(state.link));
            ASSERT_EQ(lib.proc<LoadQuiraProc>("QUIRALOADQUIRA")(), 1);
            ASSERT_TRUE(connect(state, *state.session.record));
            body(lib, state, *state.session.record);
            m.finishUsers();
            m.closeResearchClient(lib);
            lib.endSession();
            DestroyWindow(caller);
            EXPECT_EQ(m.resources(), before) << "the session left something behind";
        });
    }

    HWND caller = 0;
};

}  // namespace core::tests
