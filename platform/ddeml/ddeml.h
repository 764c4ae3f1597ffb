// DDEML, the dynamic data exchange management library, on the machine.
//
// Client and server side of conversations between the machine's tasks:
// string handles, data handles, name registration, connections, and the
// request, poke and execute transactions, synchronous (with a time-out on
// virtual time) or asynchronous (completed by XTYP_XACT_COMPLETE).
//
// How it runs here:
// - Every callback of an instance runs in the task that called
//   DdeInitialize for it, inside one of that task's waits (GetMessage, a
//   synchronous transaction, a modal loop), as a DDE message dispatched by
//   that task would.
// - DdeConnect and DdeDisconnect run the partner's callback before they
//   return; a transaction is queued to the server's task, so a later
//   DdeDisconnect reaches the server after it (also after a time-out of 0).
//   When client and server are instances of the same task, DdeDisconnect
//   first runs what was queued to that task, so the server still gets the
//   transactions sent before it.
// - A synchronous DdeClientTransaction dispatches the caller's messages
//   (timers, paints, sent messages) and gives the baton away until the
//   answer comes or the time-out passes, so other tasks run and virtual
//   time moves. A WM_QUIT it meets is put back and ends the wait. An answer that comes after the time-out, or after the
//   transaction was abandoned, matches nothing and is dropped.
// - String handles are shared by the whole machine (like atoms) and compare
//   without regard to case; each instance counts its own references.
// - Every instance, string handle reference, conversation and data handle
//   is counted in the machine's accounting; a task that ends releases what
//   its instances still hold. Each transaction, connect and disconnect is
//   recorded in the event log as kind "dde".
//
// Not written yet (no program on the machine needs them): advise loops
// (XTYP_ADVSTART, XTYP_ADVSTOP, XTYP_ADVREQ, XTYP_ADVDATA, DdePostAdvise),
// DdeConnectList and its enumeration, DdeQueryConvInfo, DdeEnableCallback,
// DdeSetUserHandle, DdeImpersonateClient, monitor instances (APPCLASS_MONITOR
// is refused with DMLERR_DLL_USAGE).
//
// Departures, each because a native pointer does not fit the 32-bit slot:
// XTYP_CONNECT and XTYP_WILDCONNECT get 0 in dwData1 instead of a pointer to
// the CONVCONTEXT. And a server callback that returns CBR_BLOCK leaves that
// one transaction unanswered for good (the client waits into its time-out);
// later transactions on the conversation are still delivered.
#pragma once

#include "platform/kernel/types.h"

using HCONV = uint32_t;
using HSZ = uint32_t;
using HDDEDATA = uint32_t;

using PFNCALLBACK = HDDEDATA (*)(UINT type, UINT fmt, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA data, DWORD data1,
                                 DWORD data2);

struct CONVCONTEXT {
    UINT cb;
    UINT wFlags;
    UINT wCountryID;
    int16_t iCodePage;
    DWORD dwLangID;
    DWORD dwSecurity;
};

// What a server's XTYP_WILDCONNECT answers: pairs, ended by a pair of zeros.
struct HSZPAIR {
    HSZ hszSvc;
    HSZ hszTopic;
};

// Transaction classes and types.
constexpr UINT XTYPF_NOBLOCK = 0x0002;
constexpr UINT XTYPF_NODATA = 0x0004;
constexpr UINT XTYPF_ACKREQ = 0x0008;
constexpr UINT XCLASS_MASK = 0xFC00;
constexpr UINT XCLASS_BOOL = 0x1000;
constexpr UINT XCLASS_DATA = 0x2000;
constexpr UINT XCLASS_FLAGS = 0x4000;
constexpr UINT XCLASS_NOTIFICATION = 0x8000;
constexpr UINT XTYP_ERROR = 0x0000 | XCLASS_NOTIFICATION | XTYPF_NOBLOCK;
constexpr UINT XTYP_ADVDATA = 0x0010 | XCLASS_FLAGS;
constexpr UINT XTYP_ADVREQ = 0x0020 | XCLASS_DATA | XTYPF_NOBLOCK;
constexpr UINT XTYP_ADVSTART = 0x0030 | XCLASS_BOOL;
constexpr UINT XTYP_ADVSTOP = 0x0040 | XCLASS_NOTIFICATION;
constexpr UINT XTYP_EXECUTE = 0x0050 | XCLASS_FLAGS;
constexpr UINT XTYP_CONNECT = 0x0060 | XCLASS_BOOL | XTYPF_NOBLOCK;
constexpr UINT XTYP_CONNECT_CONFIRM = 0x0070 | XCLASS_NOTIFICATION | XTYPF_NOBLOCK;
constexpr UINT XTYP_XACT_COMPLETE = 0x0080 | XCLASS_NOTIFICATION;
constexpr UINT XTYP_POKE = 0x0090 | XCLASS_FLAGS;
constexpr UINT XTYP_REGISTER = 0x00A0 | XCLASS_NOTIFICATION | XTYPF_NOBLOCK;
constexpr UINT XTYP_REQUEST = 0x00B0 | XCLASS_DATA;
constexpr UINT XTYP_DISCONNECT = 0x00C0 | XCLASS_NOTIFICATION | XTYPF_NOBLOCK;
constexpr UINT XTYP_UNREGISTER = 0x00D0 | XCLASS_NOTIFICATION | XTYPF_NOBLOCK;
constexpr UINT XTYP_WILDCONNECT = 0x00E0 | XCLASS_DATA | XTYPF_NOBLOCK;
constexpr UINT XTYP_MASK = 0x00F0;
constexpr UINT XTYP_SHIFT = 4;

// DdeInitialize commands and callback filters.
constexpr DWORD APPCLASS_STANDARD = 0x00000000;
constexpr DWORD APPCLASS_MONITOR = 0x00000001;
constexpr DWORD APPCLASS_MASK = 0x0000000F;
constexpr DWORD APPCMD_CLIENTONLY = 0x00000010;
constexpr DWORD APPCMD_FILTERINITS = 0x00000020;
constexpr DWORD APPCMD_MASK = 0x00000FF0;
constexpr DWORD CBF_FAIL_SELFCONNECTIONS = 0x00001000;
constexpr DWORD CBF_FAIL_CONNECTIONS = 0x00002000;
constexpr DWORD CBF_FAIL_ADVISES = 0x00004000;
constexpr DWORD CBF_FAIL_EXECUTES = 0x00008000;
constexpr DWORD CBF_FAIL_POKES = 0x00010000;
constexpr DWORD CBF_FAIL_REQUESTS = 0x00020000;
constexpr DWORD CBF_FAIL_ALLSVRXACTIONS = 0x0003F000;
constexpr DWORD CBF_SKIP_CONNECT_CONFIRMS = 0x00040000;
constexpr DWORD CBF_SKIP_REGISTRATIONS = 0x00080000;
constexpr DWORD CBF_SKIP_UNREGISTRATIONS = 0x00100000;
constexpr DWORD CBF_SKIP_DISCONNECTS = 0x00200000;
constexpr DWORD CBF_SKIP_ALLNOTIFICATIONS = 0x003C0000;

// DdeNameService commands.
constexpr UINT DNS_REGISTER = 0x0001;
constexpr UINT DNS_UNREGISTER = 0x0002;
constexpr UINT DNS_FILTERON = 0x0004;
constexpr UINT DNS_FILTEROFF = 0x0008;

// Status flags of an acknowledgement (the low word of a poke or execute
// answer and of the transaction result).
constexpr UINT DDE_FACK = 0x8000;
constexpr UINT DDE_FBUSY = 0x4000;
constexpr UINT DDE_FDEFERUPD = 0x4000;
constexpr UINT DDE_FACKREQ = 0x8000;
constexpr UINT DDE_FRELEASE = 0x2000;
constexpr UINT DDE_FREQUESTED = 0x1000;
constexpr UINT DDE_FAPPSTATUS = 0x00FF;
constexpr UINT DDE_FNOTPROCESSED = 0x0000;

constexpr HDDEDATA CBR_BLOCK = 0xFFFFFFFF;
constexpr DWORD TIMEOUT_ASYNC = 0xFFFFFFFF;
constexpr UINT HDATA_APPOWNED = 0x0001;
constexpr int CP_WINANSI = 1004;

// Error codes of DdeGetLastError.
constexpr UINT DMLERR_NO_ERROR = 0;
constexpr UINT DMLERR_ADVACKTIMEOUT = 0x4000;
constexpr UINT DMLERR_BUSY = 0x4001;
constexpr UINT DMLERR_DATAACKTIMEOUT = 0x4002;
constexpr UINT DMLERR_DLL_NOT_INITIALIZED = 0x4003;
constexpr UINT DMLERR_DLL_USAGE = 0x4004;
constexpr UINT DMLERR_EXECACKTIMEOUT = 0x4005;
constexpr UINT DMLERR_INVALIDPARAMETER = 0x4006;
constexpr UINT DMLERR_LOW_MEMORY = 0x4007;
constexpr UINT DMLERR_MEMORY_ERROR = 0x4008;
constexpr UINT DMLERR_NOTPROCESSED = 0x4009;
constexpr UINT DMLERR_NO_CONV_ESTABLISHED = 0x400A;
constexpr UINT DMLERR_POKEACKTIMEOUT = 0x400B;
constexpr UINT DMLERR_POSTMSG_FAILED = 0x400C;
constexpr UINT DMLERR_REENTRANCY = 0x400D;
constexpr UINT DMLERR_SERVER_DIED = 0x400E;
constexpr UINT DMLERR_SYS_ERROR = 0x400F;
constexpr UINT DMLERR_UNADVACKTIMEOUT = 0x4010;
constexpr UINT DMLERR_UNFOUND_QUEUE_ID = 0x4011;

// *pidInst must be 0 for a new instance; a live instance of the calling task
// given again takes the new callback filters (CBF_ flags).
UINT DdeInitialize(DWORD* pidInst, PFNCALLBACK pfnCallback, DWORD afCmd, DWORD ulRes);
BOOL DdeUninitialize(DWORD idInst);
// The last error of the instance; reading it resets it to DMLERR_NO_ERROR.
UINT DdeGetLastError(DWORD idInst);

// Code page 0 or CP_WINANSI; at most 255 characters; an empty text gives 0.
HSZ DdeCreateStringHandle(DWORD idInst, LPCSTR psz, int iCodePage);
BOOL DdeFreeStringHandle(DWORD idInst, HSZ hsz);
// Adds a reference for this instance to any live handle, such as one a
// callback received.
BOOL DdeKeepStringHandle(DWORD idInst, HSZ hsz);
// The text's length without the terminator (psz null: the length it needs);
// at most cchMax-1 characters are copied and the copy always ends in a NUL.
DWORD DdeQueryString(DWORD idInst, HSZ hsz, LPSTR psz, DWORD cchMax, int iCodePage);
// -1, 0 or 1, comparing the texts without regard to case; 0 sorts first.
int DdeCmpStringHandles(HSZ hsz1, HSZ hsz2);

// Non-zero on success. A service name of 0 with DNS_UNREGISTER unregisters
// every name of the instance. DNS_FILTERON (the default) keeps connects
// for names the instance did not register away from its callback.
HDDEDATA DdeNameService(DWORD idInst, HSZ hsz1, HSZ hsz2, UINT afCmd);

// A service or topic of 0 connects to any the servers offer (through their
// XTYP_WILDCONNECT); pCC may be null.
HCONV DdeConnect(DWORD idInst, HSZ hszService, HSZ hszTopic, CONVCONTEXT* pCC);
// Either side may end a conversation; the partner gets XTYP_DISCONNECT.
BOOL DdeDisconnect(HCONV hConv);

// XTYP_REQUEST, XTYP_POKE or XTYP_EXECUTE. pData points to cbData bytes,
// or is a data handle when cbData is 0xFFFFFFFF (-1; the handle is then
// given away, unless it is HDATA_APPOWNED). dwTimeout in milliseconds of
// virtual time, or TIMEOUT_ASYNC: then the result is TRUE, *pdwResult the
// transaction id, and XTYP_XACT_COMPLETE brings the outcome. Synchronous
// success: a request gives a new data handle the caller frees, a poke or
// execute TRUE; *pdwResult holds the status flags of the answer.
HDDEDATA DdeClientTransaction(const BYTE* pData, DWORD cbData, HCONV hConv, HSZ hszItem, UINT wFmt, UINT wType,
                              DWORD dwTimeout, DWORD* pdwResult);
// Drops a pending asynchronous transaction (id 0: every one of the
// conversation; hConv 0: every one of the instance).
BOOL DdeAbandonTransaction(DWORD idInst, HCONV hConv, DWORD idTransaction);

// cb bytes from pSrc + cbOff (pSrc null: cb zero bytes).
HDDEDATA DdeCreateDataHandle(DWORD idInst, const BYTE* pSrc, DWORD cb, DWORD cbOff, HSZ hszItem, UINT wFmt, UINT afCmd);
LPBYTE DdeAccessData(HDDEDATA hData, DWORD* pcbDataSize);
BOOL DdeUnaccessData(HDDEDATA hData);
// Bytes copied (pDst null: the size of the data).
DWORD DdeGetData(HDDEDATA hData, LPBYTE pDst, DWORD cbMax, DWORD cbOff);
BOOL DdeFreeDataHandle(HDDEDATA hData);
