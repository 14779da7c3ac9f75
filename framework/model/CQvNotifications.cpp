/*
 * Gives the notification classes their run-time type information, each linked to its base class.
 */
#include "framework/model/CQvNotifications.h"

IMPLEMENT_DYNAMIC(CQvRecordRange, CObject)
IMPLEMENT_DYNAMIC(CQvSelectRange, CQvRecordRange)
IMPLEMENT_DYNAMIC(CQvRecordRow, CObject)
IMPLEMENT_DYNAMIC(CQvReplaceMainSourceData, CObject)
IMPLEMENT_DYNAMIC(CQvDisconnectSourceData, CObject)
