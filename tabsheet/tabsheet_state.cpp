/*
 * Keeps track of the switcher records, which are global memory handles locked for each access. A
 * record is entered twice: in a list chained through its own next field, and in the vector
 * `records`. appendToList and forgetRecord keep the two in step. Searches by border id alone
 * follow the current chain, while a border's search goes through the vector and so does not depend
 * on which list holds the record.
 */
#include "tabsheet/tabsheet_state.h"

#include "tabsheet/switcher_record.h"
#include "tabsheet/tabsheet.h"

#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"

#include <algorithm>

namespace tabsheet {

TabsheetState* tabsheetState()
{
    platform::Module* m = platform::Machine::current().modules().findByImage(&tabsheetImage());
    return m && m->instance ? static_cast<TabsheetState*>(m->instance.get()) : nullptr;
}

namespace {

// A record that cannot be locked counts as the end of its list.
HGLOBAL nextOf(HGLOBAL record)
{
    Locked<SwitcherRecord> r(record);
    return r ? r->next : 0;
}

void setNext(HGLOBAL record, HGLOBAL next)
{
    if (Locked<SwitcherRecord> r(record); r)
        r->next = next;
}

// The head is taken by reference because removing the first record must change the state's own
// field.
bool unlinkFrom(HGLOBAL& head, HGLOBAL record)
{
    if (!head)
        return false;
    if (head == record) {
        head = nextOf(record);
        setNext(record, 0);
        return true;
    }
    for (HGLOBAL h = head; h; h = nextOf(h))
        if (nextOf(h) == record) {
            // The record's successor has to be read before its link is cleared, or the rest of the
            // list would be lost.
            setNext(h, nextOf(record));
            setNext(record, 0);
            return true;
        }
    return false;
}

}  // namespace

void appendToList(TabsheetState& state, HGLOBAL record)
{
    setNext(record, 0);
    state.records.push_back(record);
    if (!state.listHead) {
        state.listHead = record;
        return;
    }
    HGLOBAL last = state.listHead;
    for (HGLOBAL n = nextOf(last); n; n = nextOf(last))
        last = n;
    setNext(last, record);
}

void forgetRecord(TabsheetState& state, HGLOBAL record)
{
    // The saved list is tried when the current one does not hold the record; a record in neither
    // still leaves `records`.
    if (!unlinkFrom(state.listHead, record))
        unlinkFrom(state.savedListHead, record);
    std::erase(state.records, record);
}

std::vector<HGLOBAL> currentList(const TabsheetState& state)
{
    std::vector<HGLOBAL> out;
    // The size limit ends the walk even if the links formed a ring.
    for (HGLOBAL h = state.listHead; h && out.size() <= state.records.size(); h = nextOf(h))
        out.push_back(h);
    return out;
}

HGLOBAL findInCurrentList(const TabsheetState& state, int16_t borderId)
{
    for (HGLOBAL h : currentList(state))
        if (Locked<SwitcherRecord> r(h); r && r->borderId == borderId)
            return h;
    return 0;
}

// The parent is compared too, since two dialogs may use the same border id.
HGLOBAL findSwitcherOfBorder(const TabsheetState& state, int16_t borderId, HWND parent)
{
    for (HGLOBAL h : state.records)
        if (Locked<SwitcherRecord> r(h); r && r->borderId == borderId && r->parent == parent)
            return h;
    return 0;
}

}  // namespace tabsheet
