// What the tests of the reports share: a print file printed onto paper
// that a PDF file takes, page after page, as the printer prints it.
#pragma once

#include "framework/graphics/CQvPrinter.h"
#include "framework/model/CQvPrintFile.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/window/CPrintInfo.h"

#include <gtest/gtest.h>

// Every page of the file into the PDF file of the path, the document named
// by the title, up to the limit; the number of pages. A file still open is
// ended first.
inline int PrintToPdf(CQvPrintFile& file, const CString& path, const char* title, int pageLimit = 80)
{
    if (!file.IsClosed())
        file.WriteEnd();
    CPrinterDC paper(path);
    CPrintInfo info;
    CQvPrinter printer;
    EXPECT_TRUE(printer.AttachPrintFile(&file));
    EXPECT_GT(paper.StartDoc(title), 0);
    printer.BeginPrinting(&paper, &info);
    int pages = 0;
    for (int page = 1; page < pageLimit; ++page) {
        info.m_nCurPage = static_cast<UINT>(page);
        paper.StartPage();
        const BOOL printed = printer.PrintPage(&paper, &info);
        paper.EndPage();
        if (!printed)
            break;
        ++pages;
        if (page >= printer.GetLastPage())
            break;
    }
    printer.EndPrinting(&paper, &info);
    paper.EndDoc();
    return pages;
}
