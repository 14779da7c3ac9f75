// The resources of the statics program's windows: the project tree's
// context menu, its pictures and the check boxes of the print contents.
#include "programs/qvstat/ui/StatUiResources.h"

#include "framework/ui/BitmapFile.h"
#include "framework/ui/StandardMenus.h"
#include "platform/app/Resources.h"
#include "statics/ui/StaticsMenus.h"
#include "statics/ui/StaticsTreeImages.h"
#include "statics/ui/StaticsUiResources.h"

namespace {

constexpr std::uint32_t kMaskClear = 0x008080; // the mask colour 0x808000 as RGB

// Menu 172: the tree's context menu. Made when the resources are
// registered: no list here may wait for the initialisation of this file.
MenuList TreeMenu()
{
    return JoinMenus({{{0, MF_POPUP, 0, "Tremenu"}}, StandardClipboardItems(), {{1, MF_SEPARATOR, 0, nullptr}},
                      StaticsNewRecordItems()});
}

} // namespace

void RegisterQvStatUiResources()
{
    static const bool registered = [] {
        RegisterStaticsUi();
        static const MenuList treeMenu = TreeMenu();
        RegisterMenuResource(IDR_TREE_MENU, treeMenu.data(), treeMenu.size());
        RegisterBitmapFile(IDB_TREE_IMAGES, RgbBitmapFileBytes(QST_IMAGE_SIZE * STATICS_TREE_IMAGE_COUNT,
                                                               QST_IMAGE_SIZE, StaticsTreeImageStrip(kMaskClear), 0));
        RegisterBitmapFile(IDB_CHECK_IMAGES, RgbBitmapFileBytes(QST_IMAGE_SIZE * STATICS_CHECK_IMAGE_COUNT,
                                                                QST_IMAGE_SIZE, StaticsCheckImageStrip(kMaskClear), 0));
        return true;
    }();
    (void)registered;
}
