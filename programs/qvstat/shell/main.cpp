// QvStat: the statics of continuous beams.
#include "platform/app/AppMessageLoop.h"
#include "programs/qvstat/shell/CQvStatApp.h"

CQvStatApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
