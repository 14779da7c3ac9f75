#include "framework/ui/CQvDialog.h"

IMPLEMENT_DYNAMIC(CQvDialog, CDialog)
