/*
 * Opens the about box on its dialog template, with no handlers of its own.
 */
#include "programs/rozezud/ui/CAboutDlg.h"

#include "programs/rozezud/ui/RozezudIds.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX)
{
}
