// The dialog base around its controls: data exchange of framework edits,
// tool tips from the string table, the colours of read-only fields, the
// drawing description passed to the help pane on every focus, and the
// document-information dialog.
#include "FormProgram.h"

#include "framework/model/CQvDrawing.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/graphics/CDCDrawing.h"
#include "framework/ui/CQvEdit.h"
#include "framework/ui/CTegneInfo.h"
#include "framework/ui/IQvHelpPane.h"
#include "framework/ui/UiResources.h"
#include "platform/dialog/CDataExchange.h"
#include "platform/dialog/CommonControls.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A form dialog whose span count and length go through data exchange.
class CExchangeDialog : public CFormDialog {
public:
    using CFormDialog::CFormDialog;
    int m_spans = 3;
    float m_length = 4.5f;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_QvEditInt(pDX, IDC_SPANS, m_spans);
        DDX_QvEditFloat(pDX, IDC_LENGTH, m_length);
    }
};

// A help pane that keeps what it is told.
class CProbePane : public IQvHelpPane {
public:
    struct Shown {
        CTegneInfo* info;
        UINT templateId;
        int titleId;
        int focusedId;
        int helpId;
    };
    void ShowDrawingInfo(CTegneInfo* info, UINT templateId, int titleId, int focusedId, int helpId) override
    {
        info->SetOwner(this);
        info->SetFocusState(titleId, focusedId, helpId);
        m_shown.push_back({info, templateId, titleId, focusedId, helpId});
    }
    void ForgetDrawingInfo(CTegneInfo* info) override { m_forgotten.push_back(info); }

    std::vector<Shown> m_shown;
    std::vector<CTegneInfo*> m_forgotten;
};

// A drawing surface that keeps the pens and text colours pushed and popped.
class CProbeDrawing : public CDCDrawing {
public:
    void PushPenStyle(int style, int width, COLORREF color, BOOL push) override
    {
        m_calls.push_back("pen " + std::to_string(style) + " " + std::to_string(width) + " " + std::to_string(color) +
                          (push ? " pushed" : ""));
    }
    void PushTextColor(COLORREF color, BOOL push) override
    {
        m_calls.push_back("text " + std::to_string(color) + (push ? " pushed" : ""));
    }
    void PopPen() override { m_calls.push_back("pop pen"); }
    void PopTextColor() override { m_calls.push_back("pop text"); }

    std::vector<std::string> m_calls;
};

class DialogBase : public testing::Test {
protected:
    DialogBase() { TestResponder().Reset(); }
    FormProgram m_program;
};

} // namespace

TEST_F(DialogBase, DataExchangeOfFrameworkEditsFailsOnABadNumber)
{
    CExchangeDialog dialog(m_program.m_doc, m_program.m_main);
    ASSERT_TRUE(dialog.Create(IDD_FORM, m_program.m_main));
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    CString text;
    dialog.GetDlgItemText(IDC_SPANS, text);
    EXPECT_EQ(text, "3");
    dialog.SetDlgItemText(IDC_SPANS, "8");
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_spans, 8);
    EXPECT_FLOAT_EQ(dialog.m_length, 4.5f);

    // A length beyond its limits (0 to 10000) fails the exchange on its edit.
    dialog.SetDlgItemText(IDC_LENGTH, "20000");
    TestResponder().Answer(IDNO);
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_LENGTH));
    EXPECT_FLOAT_EQ(dialog.m_length, 4.5f);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    dialog.DestroyWindow();
}

TEST_F(DialogBase, ToolTipsAndReadOnlyFieldsAreTheDialogs)
{
    CFormDialog dialog(m_program.m_doc, m_program.m_main);
    ASSERT_TRUE(dialog.Create(IDD_FORM, m_program.m_main));
    // The tip of a control is the string of its id; no string, no tip.
    const auto tip = [&](int id) {
        TOOLTIPTEXT request{};
        request.hdr.idFrom = reinterpret_cast<UINT_PTR>(dialog.GetDlgItem(id)->m_hWnd);
        request.hdr.code = TTN_NEEDTEXT;
        request.uFlags = TTF_IDISHWND;
        dialog.SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&request));
        return request.lpszText ? CString(request.lpszText) : CString();
    };
    EXPECT_EQ(tip(IDC_COUNT), "Antall staver i bjelken");
    EXPECT_EQ(tip(IDC_NO_PROMPT), "");

    // A read-only field is painted on the field brush; others as usual.
    CWnd* edit = dialog.GetDlgItem(IDC_NO_PROMPT);
    const auto brush = [&]() {
        return dialog.SendMessage(WM_CTLCOLORSTATIC, 0, reinterpret_cast<LPARAM>(edit->m_hWnd));
    };
    const LRESULT usual = brush();
    edit->SendMessage(EM_SETREADONLY, TRUE);
    EXPECT_NE(brush(), 0);
    EXPECT_NE(brush(), usual);
    EXPECT_EQ(brush(), brush()); // one brush for all read-only fields
    dialog.DestroyWindow();
}

TEST_F(DialogBase, TheDrawingDescriptionFollowsTheFocusIntoTheHelpPane)
{
    CProbePane pane;
    m_program.m_main->SetHelpPane(&pane);
    auto* dialog = new CFormDialog(m_program.m_doc, m_program.m_main);
    auto* info = new CTegneInfo;
    dialog->SetDrawingInfo(info);
    dialog->SetDrawingTitleId(IDC_HEADING);
    ASSERT_TRUE(dialog->Create(IDD_FORM, m_program.m_main));
    ASSERT_FALSE(pane.m_shown.empty());
    EXPECT_EQ(pane.m_shown[0].info, info);
    EXPECT_EQ(pane.m_shown[0].templateId, IDD_FORM);
    EXPECT_EQ(pane.m_shown[0].titleId, IDC_HEADING);
    EXPECT_EQ(pane.m_shown[0].helpId, -1);
    EXPECT_EQ(info->GetDocument(), m_program.m_doc);

    dialog->GetDlgItem(IDC_LENGTH)->SetFocus();
    EXPECT_EQ(pane.m_shown.back().focusedId, IDC_LENGTH);
    EXPECT_EQ(pane.m_shown.back().helpId, IDC_LENGTH);

    // The description shows its title and the help of the focused field.
    CWnd title;
    ASSERT_TRUE(title.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    info->SetFocusState(IDC_HEADING, IDC_COUNT, -1);
    info->ShowTitle(&title);
    CString text;
    title.GetWindowText(text);
    EXPECT_EQ(text, "Bjelke på to søyler: æ ø å og Æ Ø Å");
    info->ShowHelpText(&title);
    title.GetWindowText(text);
    EXPECT_EQ(text, "Antall staver i bjelken");
    title.DestroyWindow();

    // The pane forgets the description when the dialog goes with it.
    dialog->DestroyWindow();
    delete dialog;
    EXPECT_EQ(pane.m_forgotten, (std::vector<CTegneInfo*>{info}));
    m_program.m_main->SetHelpPane(nullptr);
}

TEST(DrawingDescription, TheFocusedElementIsDrawnHighlightedAndEveryHighlightEnds)
{
    CTegneInfo info;
    CProbeDrawing drawing;
    // The focused control 1001; the focused column of a grid has help id 7.
    info.SetFocusState(0, 1001, 7);
    info.HighlightSelected(&drawing, 1000, -1, FALSE); // another control
    info.HighlightSelected(&drawing, 1001, 3, FALSE);  // another column
    EXPECT_TRUE(drawing.m_calls.empty());
    info.HighlightSelected(&drawing, 1001, 7, FALSE);
    EXPECT_TRUE(info.IsHighlighting());
    info.HighlightSelected(&drawing, 1001, 7, TRUE); // kept on: one part
    info.HighlightSelected(&drawing, 1001, -1, FALSE); // ends it, lights nothing itself
    info.HighlightSelected(&drawing, -1, -1, FALSE);
    EXPECT_FALSE(info.IsHighlighting());
    const std::string red = std::to_string(RGB(255, 0, 0));
    EXPECT_EQ(drawing.m_calls,
              (std::vector<std::string>{"pen 0 2 " + red + " pushed", "text " + red + " pushed", "pop pen", "pop text"}));
    // Any column of the grid: sub-id -1.
    drawing.m_calls.clear();
    info.HighlightSelected(&drawing, 1001, -1, FALSE);
    info.HighlightSelected(&drawing, -1, -1, FALSE);
    EXPECT_EQ(drawing.m_calls.size(), 4u);
}

TEST(DrawingDescription, WithNothingFocusedNothingLightsAndTheClosingCallLeavesNothingOn)
{
    CTegneInfo info;
    CProbeDrawing drawing;
    // No focused control, no help id: an element of any column and the
    // closing call light nothing.
    info.SetFocusState(0, -1, -1);
    for (const int subId : {-1, 7}) {
        info.HighlightSelected(&drawing, 1001, subId, FALSE);
        info.HighlightSelected(&drawing, 1001, subId, TRUE);
    }
    info.HighlightSelected(&drawing, -1, -1, FALSE);
    EXPECT_FALSE(info.IsHighlighting());
    EXPECT_TRUE(drawing.m_calls.empty());
    // A page's control passed as both ids still lights its element.
    info.SetFocusState(0, 1036, 1036);
    info.HighlightSelected(&drawing, -1, -1, FALSE);
    EXPECT_FALSE(info.IsHighlighting());
    info.HighlightSelected(&drawing, 2001, 1036, FALSE);
    EXPECT_TRUE(info.IsHighlighting());
    info.HighlightSelected(&drawing, -1, -1, FALSE);
    EXPECT_FALSE(info.IsHighlighting());
}

TEST_F(DialogBase, DocumentInformationShowsTheHeaderAndOkMarksTheDocumentModified)
{
    m_program.m_doc->SetDescription("Bjelke over garasje");
    m_program.m_doc->SetModifiedFlag(FALSE);
    CString created;
    CString module;
    CString norm;
    CString language;
    CString contents;
    WhenModalLoopRuns([&]() {
        CWnd* dialog = CWnd::GetFocus()->GetParent();
        dialog->GetDlgItemText(IDC_QV_DOC_CREATED, created);
        dialog->GetDlgItemText(IDC_QV_DOC_MODULE, module);
        dialog->GetDlgItemText(IDC_QV_DOC_NORM, norm);
        dialog->GetDlgItemText(IDC_QV_DOC_LANGUAGE, language);
        dialog->GetDlgItemText(IDC_QV_DOC_CONTENTS, contents);
        SaveWindowPicture(dialog->m_hWnd, TestOutputFolder() + "/document-info-dialog.png");
        dialog->SendMessage(WM_COMMAND, IDOK);
    });
    m_program.m_main->SendMessage(WM_COMMAND, ID_QV_DOCUMENT_INFO);
    CString expected;
    CQvDocument::FormatStamp(m_program.m_doc->GetCreatedTime(), m_program.m_doc->GetCreator(), expected);
    EXPECT_EQ(created, expected);
    m_program.m_doc->GetModuleName(expected);
    EXPECT_EQ(module, expected);
    EXPECT_FALSE(module.IsEmpty());
    EXPECT_EQ(norm, "NS");
    m_program.m_doc->GetLanguageText(expected);
    EXPECT_EQ(language, expected);
    EXPECT_EQ(contents, "Bjelke over garasje");
    // OK with the text as it was: modified all the same.
    EXPECT_TRUE(m_program.m_doc->IsModified());
    EXPECT_EQ(m_program.m_doc->GetDescription(), "Bjelke over garasje");

    // A new text is taken; Cancel takes nothing.
    WhenModalLoopRuns([&]() {
        CWnd* dialog = CWnd::GetFocus()->GetParent();
        dialog->SetDlgItemText(IDC_QV_DOC_CONTENTS, "Bjelke over carport");
        dialog->SendMessage(WM_COMMAND, IDOK);
    });
    m_program.m_main->SendMessage(WM_COMMAND, ID_QV_DOCUMENT_INFO);
    EXPECT_EQ(m_program.m_doc->GetDescription(), "Bjelke over carport");
    m_program.m_doc->SetModifiedFlag(FALSE);
    WhenModalLoopRuns([&]() {
        CWnd* dialog = CWnd::GetFocus()->GetParent();
        dialog->SetDlgItemText(IDC_QV_DOC_CONTENTS, "");
        dialog->SendMessage(WM_COMMAND, IDCANCEL);
    });
    m_program.m_main->SendMessage(WM_COMMAND, ID_QV_DOCUMENT_INFO);
    EXPECT_EQ(m_program.m_doc->GetDescription(), "Bjelke over carport");
    EXPECT_FALSE(m_program.m_doc->IsModified());
}
