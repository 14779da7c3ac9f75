/*
 * Links the class to its base in MFC's run-time class information.
 */
#include "programs/qvsoil/model/CGeoChangeViewMinArm.h"

IMPLEMENT_DYNAMIC(CGeoChangeViewMinArm, CQvChangeView)
