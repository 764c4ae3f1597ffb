/*
 * Forwards the DDEML entry points to the DdeManager service of the current machine and holds no
 * state of its own. Each function passes its arguments on unchanged, apart from the few that are
 * dropped here, and returns the manager's result as it is. Parameter checks, error codes and
 * callbacks therefore belong to the manager.
 */
#include "platform/ddeml/ddeml.h"

#include "platform/ddeml/private/dde_manager.h"
#include "platform/kernel/machine.h"

namespace {

// Looks the manager up anew on each call, so the functions below follow whichever machine is
// current and keep no reference between calls.
platform::dde::DdeManager& dde() { return platform::Machine::current().service<platform::dde::DdeManager>(); }

}  // namespace

// The last parameter is unnamed because its value is dropped; the manager gets only the first
// three.
UINT DdeInitialize(DWORD* pidInst, PFNCALLBACK pfnCallback, DWORD afCmd, DWORD)
{
    return dde().initialize(pidInst, pfnCallback, afCmd);
}

BOOL DdeUninitialize(DWORD idInst) { return dde().uninitialize(idInst); }
UINT DdeGetLastError(DWORD idInst) { return dde().lastError(idInst); }

HSZ DdeCreateStringHandle(DWORD idInst, LPCSTR psz, int iCodePage)
{
    return dde().createString(idInst, psz, iCodePage);
}
BOOL DdeFreeStringHandle(DWORD idInst, HSZ hsz) { return dde().freeString(idInst, hsz); }
BOOL DdeKeepStringHandle(DWORD idInst, HSZ hsz) { return dde().keepString(idInst, hsz); }

DWORD DdeQueryString(DWORD idInst, HSZ hsz, LPSTR psz, DWORD cchMax, int iCodePage)
{
    return dde().queryString(idInst, hsz, psz, cchMax, iCodePage);
}

// Takes no instance id, so the manager has no instance on which to set an error.
int DdeCmpStringHandles(HSZ hsz1, HSZ hsz2) { return dde().compareStrings(hsz1, hsz2); }

// The second name (an instance-specific name) is not used by this library.
HDDEDATA DdeNameService(DWORD idInst, HSZ hsz1, HSZ, UINT afCmd) { return dde().nameService(idInst, hsz1, afCmd); }

// The conversation context is not passed on (see ddeml.h).
HCONV DdeConnect(DWORD idInst, HSZ hszService, HSZ hszTopic, CONVCONTEXT*)
{
    return dde().connect(idInst, hszService, hszTopic);
}

BOOL DdeDisconnect(HCONV hConv) { return dde().disconnect(hConv); }

HDDEDATA DdeClientTransaction(const BYTE* pData, DWORD cbData, HCONV hConv, HSZ hszItem, UINT wFmt, UINT wType,
                              DWORD dwTimeout, DWORD* pdwResult)
{
    return dde().clientTransaction(pData, cbData, hConv, hszItem, wFmt, wType, dwTimeout, pdwResult);
}

BOOL DdeAbandonTransaction(DWORD idInst, HCONV hConv, DWORD idTransaction)
{
    return dde().abandon(idInst, hConv, idTransaction);
}

HDDEDATA DdeCreateDataHandle(DWORD idInst, const BYTE* pSrc, DWORD cb, DWORD cbOff, HSZ hszItem, UINT wFmt, UINT afCmd)
{
    return dde().createData(idInst, pSrc, cb, cbOff, hszItem, wFmt, afCmd);
}

// The pointer comes straight from the manager's block, so it must not be used after the handle is
// freed.
LPBYTE DdeAccessData(HDDEDATA hData, DWORD* pcbDataSize) { return dde().accessData(hData, pcbDataSize); }
BOOL DdeUnaccessData(HDDEDATA hData) { return dde().unaccessData(hData); }
DWORD DdeGetData(HDDEDATA hData, LPBYTE pDst, DWORD cbMax, DWORD cbOff)
{
    return dde().getData(hData, pDst, cbMax, cbOff);
}
BOOL DdeFreeDataHandle(HDDEDATA hData) { return dde().freeData(hData); }
