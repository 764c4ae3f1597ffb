/*
 * Checks what the DDE library does without a conversation: string handles, instances and data
 * handles. Each test builds its own Machine and runs its body as a task named "main". The
 * machine's accounting counts live references and handles, which shows whether a call left
 * something behind even when its return value looks right. The last error is cleared by reading
 * it, so the order of the error checks matters.
 */
#include "platform/ddeml/tests/dde_peers.h"

#include <cstring>

using namespace ddetest;
using platform::Counted;

namespace {

// A callback has to be given, as a null one is refused, but no conversation is opened here and its
// answer plays no part.
HDDEDATA quietCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, DWORD, DWORD) { return 0; }

}  // namespace

TEST(DdeStrings, SameTextInAnyCaseIsOneHandleComparedWithoutCase)
{
    Machine m;
    m.run("main", [&] {
        DWORD inst = 0;
        ASSERT_EQ(DdeInitialize(&inst, quietCallback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
        HSZ upper = DdeCreateStringHandle(inst, "System", CP_WINANSI);
        HSZ lower = DdeCreateStringHandle(inst, "SYSTEM", CP_WINANSI);
        HSZ other = DdeCreateStringHandle(inst, "Status", CP_WINANSI);
        EXPECT_NE(upper, 0u);
        // The second create finds the existing text without regard to case and adds a reference to
        // it, so both variables hold one value.
        EXPECT_EQ(upper, lower);
        EXPECT_EQ(DdeCmpStringHandles(upper, lower), 0);
        EXPECT_EQ(DdeCmpStringHandles(other, upper), -1) << "Status sorts before System";
        EXPECT_EQ(DdeCmpStringHandles(upper, other), 1);
        EXPECT_EQ(DdeCmpStringHandles(0, other), -1) << "the empty handle sorts first";
        EXPECT_EQ(DdeCmpStringHandles(0, 0), 0);
        EXPECT_EQ(textOf(inst, lower), "System") << "the text keeps its first spelling";
        EXPECT_EQ(m.accounting().live(Counted::StringHandle), 3) << "each create is a reference";

        // From here System holds two references and Status one. Two frees take System to zero, and
        // the third is refused without touching Status, so 1 remains for DdeUninitialize to
        // release.
        EXPECT_TRUE(DdeFreeStringHandle(inst, upper));
        EXPECT_EQ(textOf(inst, lower), "System") << "still held once";
        EXPECT_TRUE(DdeFreeStringHandle(inst, lower));
        EXPECT_FALSE(DdeFreeStringHandle(inst, lower)) << "a third free has nothing to free";
        EXPECT_EQ(DdeGetLastError(inst), DMLERR_INVALIDPARAMETER);
        EXPECT_EQ(DdeGetLastError(inst), DMLERR_NO_ERROR) << "reading the error resets it";
        EXPECT_EQ(m.accounting().live(Counted::StringHandle), 1);
        EXPECT_TRUE(DdeUninitialize(inst));
        EXPECT_EQ(m.accounting().live(Counted::StringHandle), 0) << "uninitialise releases what is left";
        EXPECT_EQ(m.accounting().live(Counted::DdeInstance), 0);
    });
}

TEST(DdeStrings, QueryStringFollowsTheBufferRules)
{
    // cchMax counts the terminating zero, the result does not. For the six characters of "QUIRA1",
    // 7 is just enough, 6 cuts the text to "QUIRA" and returns 5, and 1 leaves room for the zero
    // alone. With 0 and a buffer nothing is written; a null buffer yields the full length.
    struct Row {
        DWORD cchMax;
        bool nullBuffer;
        DWORD expectedResult;
        const char* expectedText;
    };
    const Row rows[] = {
        {100, false, 6, "QUIRA1"}, {7, false, 6, "QUIRA1"}, {6, false, 5, "QUIRA"},
        {1, false, 0, ""},         {0, false, 0, "#"},  // untouched
        {0, true, 6, nullptr},
    };
    Machine m;
    m.run("main", [&] {
        DWORD inst = 0;
        ASSERT_EQ(DdeInitialize(&inst, quietCallback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
        HSZ hsz = DdeCreateStringHandle(inst, "QUIRA1", CP_WINANSI);
        for (const Row& row : rows) {
            // Set afresh for each row, so that a "#" surviving the call proves that the buffer was
            // not written.
            char buffer[32] = "#";
            DWORD got = DdeQueryString(inst, hsz, row.nullBuffer ? nullptr : buffer, row.cchMax, CP_WINANSI);
            EXPECT_EQ(got, row.expectedResult) << "cchMax " << row.cchMax << (row.nullBuffer ? " null buffer" : "");
            if (row.expectedText) {
                EXPECT_STREQ(buffer, row.expectedText) << "cchMax " << row.cchMax;
            }
        }
        DdeUninitialize(inst);
    });
}

TEST(DdeStrings, BadTextsAndCodePagesAreRefusedWithAnError)
{
    struct Row {
        const char* what;
        const char* text;
        int codePage;
        UINT expectedError;
    };
    // Declared before the table, whose row keeps a pointer into this string. It is one character
    // over the limit, as 255 are accepted below.
    std::string tooLong(256, 'x');
    const Row rows[] = {
        {"null text", nullptr, CP_WINANSI, DMLERR_INVALIDPARAMETER},
        {"unicode code page", "QUIRA", 1200, DMLERR_INVALIDPARAMETER},
        {"256 characters", tooLong.c_str(), CP_WINANSI, DMLERR_INVALIDPARAMETER},
        {"empty text is handle 0", "", CP_WINANSI, DMLERR_NO_ERROR},
    };
    Machine m;
    m.run("main", [&] {
        DWORD inst = 0;
        ASSERT_EQ(DdeInitialize(&inst, quietCallback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
        for (const Row& row : rows) {
            EXPECT_EQ(DdeCreateStringHandle(inst, row.text, row.codePage), 0u) << row.what;
            // The empty text also gives handle 0, so only the error tells it from a refusal.
            // Reading the error resets it, and the next row starts with none.
            EXPECT_EQ(DdeGetLastError(inst), row.expectedError) << row.what;
        }
        EXPECT_NE(DdeCreateStringHandle(inst, std::string(255, 'y').c_str(), 0), 0u) << "255 characters fit";
        EXPECT_EQ(m.accounting().live(Counted::StringHandle), 1);
        DdeUninitialize(inst);
        EXPECT_EQ(m.accounting().live(Counted::StringHandle), 0);
    });
}

TEST(DdeStrings, KeepAddsAReferenceForAnotherInstance)
{
    Machine m;
    m.run("main", [&] {
        DWORD a = 0, b = 0;
        ASSERT_EQ(DdeInitialize(&a, quietCallback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
        ASSERT_EQ(DdeInitialize(&b, quietCallback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
        HSZ hsz = DdeCreateStringHandle(a, "line1", CP_WINANSI);
        // The handle's value is the same for both instances, but references are held for each
        // instance apart, so b cannot release the one that a holds.
        EXPECT_FALSE(DdeFreeStringHandle(b, hsz)) << "b holds no reference yet";
        EXPECT_TRUE(DdeKeepStringHandle(b, hsz));
        EXPECT_TRUE(DdeFreeStringHandle(a, hsz));
        EXPECT_EQ(textOf(b, hsz), "line1") << "b's reference keeps it alive";
        EXPECT_TRUE(DdeFreeStringHandle(b, hsz));
        // Both references are gone, so the text no longer exists even though hsz still has its old
        // value.
        EXPECT_FALSE(DdeKeepStringHandle(b, hsz)) << "a dead handle cannot be kept";
        DdeUninitialize(a);
        DdeUninitialize(b);
        EXPECT_EQ(m.accounting().live(Counted::StringHandle), 0);
    });
}

TEST(DdeInstances, InitializeChecksItsArguments)
{
    Machine m;
    m.run("main", [&] {
        // Nonzero, but not a live instance: the call refuses it and leaves the variable as it was.
        DWORD inst = 12345;
        EXPECT_EQ(DdeInitialize(&inst, quietCallback, 0, 0), DMLERR_INVALIDPARAMETER) << "id must be preset to 0";
        EXPECT_EQ(inst, 12345u);
        inst = 0;
        EXPECT_EQ(DdeInitialize(&inst, nullptr, 0, 0), DMLERR_INVALIDPARAMETER);
        EXPECT_EQ(DdeInitialize(nullptr, quietCallback, 0, 0), DMLERR_INVALIDPARAMETER);
        EXPECT_EQ(DdeInitialize(&inst, quietCallback, APPCLASS_MONITOR, 0), DMLERR_DLL_USAGE);
        EXPECT_EQ(inst, 0u);
        EXPECT_EQ(m.accounting().live(Counted::DdeInstance), 0);

        ASSERT_EQ(DdeInitialize(&inst, quietCallback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
        EXPECT_NE(inst, 0u);
        // A nonzero id is accepted here because it names a live instance. That instance is updated
        // in place, so the count stays at 1 and one DdeUninitialize ends it.
        DWORD again = inst;
        EXPECT_EQ(DdeInitialize(&again, quietCallback, APPCMD_CLIENTONLY | CBF_FAIL_POKES, 0), DMLERR_NO_ERROR)
            << "a live instance of this task takes new filters";
        EXPECT_EQ(again, inst);
        EXPECT_EQ(m.accounting().live(Counted::DdeInstance), 1);
        EXPECT_TRUE(DdeUninitialize(inst));
        EXPECT_FALSE(DdeUninitialize(inst));
        EXPECT_EQ(DdeGetLastError(inst), DMLERR_DLL_NOT_INITIALIZED);
    });
}

TEST(DdeData, HandlesHoldCopiesAndAreCounted)
{
    Machine m;
    m.run("main", [&] {
        DWORD inst = 0;
        ASSERT_EQ(DdeInitialize(&inst, quietCallback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
        char source[] = "xxREADY";
        // Takes 6 bytes from offset 2 of "xxREADY", which are "READY" and its terminating zero.
        HDDEDATA h = DdeCreateDataHandle(inst, reinterpret_cast<const BYTE*>(source), 6, 2, 0, 1, 0);
        // Changed after the create: a handle that pointed into source would read "ZEADY" below.
        source[2] = 'Z';
        ASSERT_NE(h, 0u);
        EXPECT_EQ(m.accounting().live(Counted::DataHandle), 1);
        DWORD size = 0;
        LPBYTE p = DdeAccessData(h, &size);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(size, 6u);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(p), 6), std::string("READY\0", 6)) << "a copy from the offset";
        EXPECT_TRUE(DdeUnaccessData(h));

        char out[4] = "###";
        EXPECT_EQ(DdeGetData(h, reinterpret_cast<LPBYTE>(out), 3, 1), 3u);
        EXPECT_EQ(std::string(out, 3), "EAD");
        EXPECT_EQ(DdeGetData(h, nullptr, 0, 0), 6u) << "no buffer: the size";
        EXPECT_EQ(DdeGetData(h, reinterpret_cast<LPBYTE>(out), 3, 9), 0u) << "offset past the end";

        EXPECT_TRUE(DdeFreeDataHandle(h));
        EXPECT_FALSE(DdeFreeDataHandle(h));
        EXPECT_EQ(DdeAccessData(h, &size), nullptr);
        EXPECT_EQ(DdeGetLastError(inst), DMLERR_INVALIDPARAMETER);

        // A null source still makes a handle. Its value is not kept, so only the end of the
        // instance can release it.
        DdeCreateDataHandle(inst, nullptr, 10, 0, 0, 1, 0);
        EXPECT_EQ(m.accounting().live(Counted::DataHandle), 1);
        DdeUninitialize(inst);
        EXPECT_EQ(m.accounting().live(Counted::DataHandle), 0) << "an instance's data goes with it";
    });
}
