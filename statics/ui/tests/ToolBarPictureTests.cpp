// The statics' tool-bar pictures: the commands every program has show the
// pictures the programs share.
#include "framework/model/QvCommandIds.h"
#include "framework/ui/StandardPictures.h"
#include "framework/ui/ToolBarStrip.h"
#include "platform/base/StandardIds.h"
#include "statics/ui/StaticsToolBarPictures.h"

#include <gtest/gtest.h>

// Draws each listed command once with the statics' function and once with the shared one, and
// expects equal strips. The other arguments are the same for both, so only the drawing function
// can make a difference.
TEST(StaticsToolBarPictures, TheStandardCommandsShowTheSharedPictures)
{
    // The address of the parameter serves as an array of one command, valid for the length of the
    // call.
    const auto strip = [](UINT id, const DrawToolBarPicture& draw) {
        return ToolBarStripFile(&id, 1, 0xC0C0C0, 0x202830, draw);
    };
    const DrawToolBarPicture statics = [](PixelPicture& p, UINT command) { DrawStaticsToolBarPicture(p, command); };
    const DrawToolBarPicture standard = [](PixelPicture& p, UINT command) { DrawStandardCommandPicture(p, command); };
    for (const UINT id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW,
                          ID_EDIT_UNDO, ID_EDIT_REDO, ID_QV_CALCULATE, ID_HELP_INDEX, ID_CONTEXT_HELP})
        EXPECT_EQ(strip(id, statics), strip(id, standard)) << id;
}
