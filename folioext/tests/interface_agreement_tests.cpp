// The extension keeps its own copies of the Folio extension interface's
// blocks and numbers; they must be the ones the application uses.
#include "folioext/folio_interface.h"

#include "standins/folio/extension_interface.h"
#include "standins/folio/folio_program.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace folioext::tests {

namespace app = standin::folio;

// The application and the extension pass these blocks by pointer, each reading them through its
// own declaration. Sizes alone would not show two fields of equal size that had changed places, so
// the offsets are compared field by field.
TEST(FolioInterface, TheBlocksHaveTheApplicationsLayout)
{
    EXPECT_EQ(sizeof(AttachBlock), sizeof(app::AttachBlock));
    EXPECT_EQ(offsetof(AttachBlock, size), offsetof(app::AttachBlock, size));
    EXPECT_EQ(offsetof(AttachBlock, frameWindow), offsetof(app::AttachBlock, frameWindow));
    EXPECT_EQ(offsetof(AttachBlock, menuBase), offsetof(app::AttachBlock, menuBase));
    EXPECT_EQ(offsetof(AttachBlock, iniFile), offsetof(app::AttachBlock, iniFile));
    EXPECT_EQ(offsetof(AttachBlock, menuTitle), offsetof(app::AttachBlock, menuTitle));
    // Equal offsets do not fix the length of the title array, since padding could hide a
    // difference, so its size is compared by itself.
    EXPECT_EQ(sizeof(AttachBlock::menuTitle), sizeof(app::AttachBlock::menuTitle));
    EXPECT_EQ(offsetof(AttachBlock, menu), offsetof(app::AttachBlock, menu));
    EXPECT_EQ(offsetof(AttachBlock, instance), offsetof(app::AttachBlock, instance));

    EXPECT_EQ(sizeof(ImportBlock), sizeof(app::ImportBlock));
    // Each side also states the block's size as a constant of its own, and these must agree as
    // well as the structures.
    EXPECT_EQ(kImportBlockSize, app::kImportBlockSize);
    EXPECT_EQ(offsetof(ImportBlock, mode), offsetof(app::ImportBlock, mode));
    EXPECT_EQ(offsetof(ImportBlock, file), offsetof(app::ImportBlock, file));
    EXPECT_EQ(offsetof(ImportBlock, filter), offsetof(app::ImportBlock, filter));
    EXPECT_EQ(offsetof(ImportBlock, filterArgument), offsetof(app::ImportBlock, filterArgument));
    // The mode numbers travel inside the block; if they differed, a correctly laid out block would
    // still ask for another kind of import.
    EXPECT_EQ(kImportAtCursor, app::kImportAtCursor);
    EXPECT_EQ(kImportIntoNew, app::kImportIntoNew);
    EXPECT_EQ(kImportAppend, app::kImportAppend);
}

// Messages, commands, codes and buffer sizes are all plain numbers, so one table compares them. A
// new number shared by both sides needs a row here, as nothing else in this test would notice it
// drifting.
TEST(FolioInterface, TheMessagesAndCommandsHaveTheApplicationsNumbers)
{
    struct Row {
        const char* name;
        // Both columns are unsigned so that constants of different integer types compare by value.
        unsigned ours;
        unsigned theirs;
    };
    const Row rows[] = {
        {"attach", kAttach, app::kExtAttach},
        {"detach", kDetach, app::kExtDetach},
        {"menu shown", kMenuShown, app::kExtMenuShown},
        {"text request", kTextRequest, app::kExtTextRequest},
        {"notification", kNotification, app::kExtNotify},
        {"last menu command", kLastMenuCommand, app::kExtLastCommand},
        {"query ran", kQueryRanCode, app::kNotifyQueryRan},
        {"active infobase", kActiveInfobase, app::kFolioActiveInfobase},
        {"infobase made", kInfobaseMade, app::kFolioInfobaseMade},
        {"writable", kInfobaseWritable, app::kFolioInfobaseWritable},
        {"current query", kCurrentQuery, app::kFolioCurrentQuery},
        {"title", kInfobaseTitle, app::kFolioInfobaseTitle},
        {"path", kInfobasePath, app::kFolioInfobasePath},
        {"import", kImportFile, app::kFolioImportFile},
        {"hello", kExtensionHello, app::kFolioExtensionHello},
        {"hello code", kExtensionHelloCode, app::kExtensionHelloCode},
        {"query buffer", kQueryBufferSize, app::kQueryBufferSize},
        {"path buffer", kPathBufferSize, app::kPathBufferSize},
        {"new infobase command", kCommandNewInfobase, app::kCommandNewInfobase},
        {"copy selection command", kCommandCopySelection, app::kCommandCopySelection},
        {"MDI client", static_cast<unsigned>(kMdiClientId), static_cast<unsigned>(app::kMdiClientId)},
    };
    // EXPECT lets the loop go on after a mismatch, so one run names each number that differs.
    for (const Row& row : rows)
        EXPECT_EQ(row.ours, row.theirs) << row.name;
    // The two names are compared by their characters, as the two declarations need not share one
    // address.
    EXPECT_STREQ(kTextViewClass, app::kTextViewClass);
}

}  // namespace folioext::tests
