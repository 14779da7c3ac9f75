// The suite's smallest program: its title in a window.
#include "platform/app/TitleWindow.h"

int main(int argc, char** argv)
{
    return RunTitleWindow(argc, argv, "V-KALO: beregning av betongkonstruksjoner");
}
