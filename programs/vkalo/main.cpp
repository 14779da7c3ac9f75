// The suite's smallest program: its title in a window, with its icon.
#include "platform/app/TitleWindow.h"
#include "programs/vkalo/VkaloResources.h"

int main(int argc, char** argv)
{
    RegisterVkaloResources();
    return RunTitleWindow(argc, argv, "V-KALO: beregning av betongkonstruksjoner", IDR_VKALO_MAINFRAME);
}
