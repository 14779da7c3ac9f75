/*
 * Binds the about box to its dialog template, adding no behaviour.
 */
#include "programs/rozezud/shell/CAboutDlg.h"

#include "programs/rozezud/shell/RozezudIds.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX)
{
}
