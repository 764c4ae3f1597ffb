/*
 * Moves a switcher's layout between its record and the TabLayout used for geometry, and takes a
 * record apart at the end of its life. storeLayout clamps each value to 16 bits, so layoutOf may
 * read back less than was stored. The record's width is not part of either copy.
 */
#include "tabsheet/switcher_record.h"

#include "platform/gdi/gdi.h"

namespace tabsheet {

TabLayout layoutOf(const SwitcherRecord& record)
{
    TabLayout layout;
    layout.height = record.height;
    layout.rows = record.rows;
    layout.tabsPerRow = record.tabsPerRow;
    layout.rowHeight = record.rowHeight;
    layout.tabWidth = record.tabWidth;
    for (int r = 0; r < kMaxRows; ++r)
        layout.rowStarts[static_cast<size_t>(r)] = record.rowStarts[r];
    return layout;
}

void storeLayout(SwitcherRecord& record, const TabLayout& layout)
{
    record.height = clampTo16(layout.height);
    record.rows = clampTo16(layout.rows);
    record.tabsPerRow = clampTo16(layout.tabsPerRow);
    record.rowHeight = clampTo16(layout.rowHeight);
    record.tabWidth = clampTo16(layout.tabWidth);
    for (int r = 0; r < kMaxRows; ++r)
        record.rowStarts[r] = clampTo16(layout.rowStarts[static_cast<size_t>(r)]);
}

void freeRecord(HGLOBAL record)
{
    HGLOBAL tabs = 0;
    {
        Locked<SwitcherRecord> r(record);
        if (!r)
            return;
        if (r->memoryDc) {
            if (r->savedFont)
                SelectObject(r->memoryDc, r->savedFont);
            DeleteDC(r->memoryDc);
        }
        // The bitmap goes after the memory DC, because GDI does not delete a bitmap still selected
        // into a DC.
        if (r->bitmap)
            DeleteObject(r->bitmap);
        tabs = r->tabs;
        if (tabs) {
            Locked<TabEntry> entries(tabs);
            for (int i = 0; entries && i < r->tabCount; ++i)
                if (entries[i].label)
                    GlobalFree(entries[i].label);
        }
    }
    // The handle was copied out so that the table and record are freed only after their locks have
    // ended.
    if (tabs)
        GlobalFree(tabs);
    GlobalFree(record);
}

}  // namespace tabsheet
