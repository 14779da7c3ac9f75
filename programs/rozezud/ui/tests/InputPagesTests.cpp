// rozezud's input pages as the engineer uses them: what a new document
// shows, what each keystroke, choice and click stores, what it refuses and
// says, and which update hint each change sends to the views.
#include "RozezudProgram.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/NumberText.h"
#include "programs/rozezud/ui/CInputPage.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "platform/dialog/CButton.h"
#include "platform/dialog/CComboBox.h"

#include <algorithm>

namespace {

// What a numeric edit says to a text that is no number.
const char* const kNoNumber = "Skriv inn et tall, for eksempel 12,5.";

// A view without a window that writes down the hints it hears.
class CHintListener : public CView {
public:
    void OnUpdate(CView*, LPARAM lHint, CObject*) override { hints.push_back(lHint); }
    void OnDraw(CDC*) override {}
    std::vector<LPARAM> hints;
};

std::vector<CString> ComboItems(CWnd* page, int id)
{
    auto* combo = DynamicDowncast<CComboBox>(page->GetDlgItem(id));
    std::vector<CString> items;
    for (int i = 0; combo && i < combo->GetCount(); ++i) {
        CString item;
        combo->GetLBText(i, item);
        items.push_back(item);
    }
    return items;
}

} // namespace

class RozezudInputPages : public RozezudProgram {
protected:
    // A new document of the element type, listened to from now on.
    void StartWith(int elementType)
    {
        ASSERT_TRUE(Start());
        if (elementType == ELEMENT_TYPE_CORBEL)
            Command(ID_NEW_CORBEL);
        m_document = ActiveDocument();
        ASSERT_NE(m_document, nullptr);
        m_data = m_document->GetDiskDoc();
        m_document->AddView(&m_listener);
        Forget();
    }
    // The program started anew with an element of the type, unless it
    // already shows one (started holds the type shown, 0 for none).
    void StartAnew(int elementType, int& started)
    {
        if (started == elementType)
            return;
        if (m_document) {
            m_document->RemoveView(&m_listener);
            m_document = nullptr;
            Stop();
        }
        StartWith(elementType);
        started = elementType;
    }
    void TearDown() override
    {
        if (m_document)
            m_document->RemoveView(&m_listener);
    }
    // Forgets what was heard and said so far, and marks the document saved.
    void Forget()
    {
        m_listener.hints.clear();
        TestResponder().Reset();
        m_document->SetModifiedFlag(FALSE);
    }
    // What the change told: the hints heard and whether the document is
    // marked modified.
    void ExpectTold(std::vector<LPARAM> hints, const char* what)
    {
        EXPECT_EQ(m_listener.hints, hints) << what;
        EXPECT_EQ(m_document->IsModified() != FALSE, !hints.empty()) << what;
    }
    std::vector<CString> Said() const { return TestResponder().Texts(); }
    // Results standing as if calculated, to see a change clear them.
    void MarkCorbelResults() { m_data->GetKonsRes()->AsTot = 123; }
    bool CorbelResultsCleared() const { return m_data->GetKonsRes()->AsTot == 0; }
    struct ShownText {
        int id;
        const char* text;
    };
    void ExpectShown(CWnd* page, std::initializer_list<ShownText> texts) const
    {
        for (const ShownText& shown : texts)
            EXPECT_EQ(ControlText(page, shown.id), shown.text) << "control " << shown.id;
    }
    bool IsChecked(CWnd* page, int id) const { return page->IsDlgButtonChecked(id) != 0; }
    bool IsEnabled(CWnd* page, int id) const { return page->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    bool IsVisible(CWnd* page, int id) const { return (page->GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }

    CHintListener m_listener;
    CInputDoc* m_document = nullptr;
    CDiskDoc* m_data = nullptr;
};

TEST_F(RozezudInputPages, CorbelGeometry)
{
    StartWith(ELEMENT_TYPE_CORBEL);
    CInputPage* page = ShowTab(0);
    ExpectShown(page, {{IDC_GEO_H, "600"}, {IDC_GEO_H1, "450"}, {IDC_GEO_L, "500"}, {IDC_GEO_B, "400"},
                 {IDC_GEO_T, "20"}, {IDC_GEO_L1, "200"}, {IDC_GEO_L2, "300"}, {IDC_GEO_LS, "500"}});
    CKonsDoc& corbel = *m_data->GetKonsDoc();

    // Minus five typed into an emptied dimension: the empty edit and the
    // lone minus wait for the rest and store nothing; the five is refused and
    // the edit shows the height the record holds.
    MarkCorbelResults();
    ClearControl(page, IDC_GEO_H);
    TypeInto(page, IDC_GEO_H, "-", false);
    EXPECT_EQ(corbel.h, 600);
    EXPECT_TRUE(Said().empty());
    EXPECT_TRUE(CorbelResultsCleared());
    ExpectTold({}, "cleared, then minus");
    MarkCorbelResults();
    TypeInto(page, IDC_GEO_H, "5", false);
    EXPECT_EQ(Said(), std::vector<CString>{"dimensjon har negativ verdi"});
    EXPECT_EQ(ControlText(page, IDC_GEO_H), "600");
    EXPECT_EQ(corbel.h, 600);
    EXPECT_TRUE(CorbelResultsCleared()); // a refused entry clears them all the same
    ExpectTold({}, "refused");

    struct Entry {
        int id;
        const char* text;
        double CKonsDoc::*field;
        double stored;
    };
    const Entry entries[] = {
        {IDC_GEO_T, "0", &CKonsDoc::t, 0.1},       {IDC_GEO_T, "0,05", &CKonsDoc::t, 0.1},
        {IDC_GEO_H1, "12,5", &CKonsDoc::h1, 12.5}, {IDC_GEO_LS, "350", &CKonsDoc::ls, 350},
        {IDC_GEO_L2, "12,6", &CKonsDoc::l2, 12.6},
    };
    for (const Entry& entry : entries) {
        Forget();
        TypeInto(page, entry.id, entry.text);
        EXPECT_EQ(corbel.*entry.field, entry.stored) << entry.text;
        EXPECT_EQ(ControlText(page, entry.id), entry.text);
        EXPECT_EQ(m_listener.hints.back(), HINT_GEOMETRY) << entry.text;
        EXPECT_TRUE(Said().empty()) << entry.text;
    }
    // Back on the page, the record's values with no decimals.
    ShowTab(1);
    page = ShowTab(0);
    ExpectShown(page, {{IDC_GEO_L2, "13"}, {IDC_GEO_H1, "13"}, {IDC_GEO_T, "0"}, {IDC_GEO_H, "600"}});
}

TEST_F(RozezudInputPages, PictureBoxesFollowThePageAndKeepTheirLeastSize)
{
    struct PicturePage {
        int elementType;
        int tab;
        int placeholder;
        int reference;
        int margin;
        bool largerBottom;
    };
    const PicturePage pages[] = {
        {ELEMENT_TYPE_FRAME_CORNER, 1, IDC_FGEO_PICTURE, IDC_FGEO_UNIT, 0, false},
        {ELEMENT_TYPE_FRAME_CORNER, 4, IDC_LOAD_PICTURE, IDC_LOAD_N1B, 0, true},
        {ELEMENT_TYPE_CORBEL, 0, IDC_GEO_PICTURE, IDC_GEO_LS, 30, false},
        {ELEMENT_TYPE_CORBEL, 3, IDC_LOAD_PICTURE, IDC_LOAD_HB, 80, false},
    };
    ASSERT_TRUE(Start()); // a frame corner
    for (const PicturePage& expected : pages) {
        SCOPED_TRACE(testing::Message() << "element " << expected.elementType << " tab " << expected.tab);
        if (expected.elementType != ActiveDocument()->GetDiskDoc()->m_nElementType)
            Command(ID_NEW_CORBEL);
        CInputPage* page = ShowTab(expected.tab);
        ASSERT_NE(page, nullptr);
        CWnd* placeholder = page->GetDlgItem(expected.placeholder);
        ASSERT_NE(placeholder, nullptr);
        EXPECT_FALSE(IsVisible(page, expected.placeholder));
        CRect reference;
        page->GetDlgItem(expected.reference)->GetWindowRect(&reference);
        page->ScreenToClient(&reference);
        const auto boxFor = [&](int cx, int cy) {
            const int pageBottom = std::max(cy, 150) - 8;
            const int below = reference.bottom + expected.margin;
            return CRect(reference.right + 10, 8, std::max(cx, 200) - 8,
                         expected.largerBottom ? std::max(pageBottom, below) : std::min(pageBottom, below));
        };
        CRect client;
        page->GetClientRect(&client);
        EXPECT_EQ(page->GetPictureBox(), boxFor(client.Width(), client.Height()));
        // A page shrunk below 200 x 150 keeps the box computed for that.
        page->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(60, 40));
        EXPECT_EQ(page->GetPictureBox(), boxFor(200, 150));
        CRect moved;
        placeholder->GetWindowRect(&moved);
        page->ScreenToClient(&moved);
        EXPECT_EQ(moved, page->GetPictureBox());
        page->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    }
}

TEST_F(RozezudInputPages, CorbelMaterial)
{
    StartWith(ELEMENT_TYPE_CORBEL);
    CInputPage* page = ShowTab(1);
    ExpectShown(page, {{IDC_MAT_CONCRETE, "C35"}, {IDC_MAT_STEEL, "B500C"}, {IDC_MAT_GMC, "1.400"},
                 {IDC_MAT_GMS, "1.250"}, {IDC_MAT_EPM, "10.000"}});
    EXPECT_TRUE(IsChecked(page, IDC_MAT_ENV_NA));
    EXPECT_FALSE(IsChecked(page, IDC_MAT_ENV_MA) || IsChecked(page, IDC_MAT_ENV_LA));
    EXPECT_EQ(ComboItems(page, IDC_MAT_CONCRETE).size(), 19u);
    EXPECT_EQ(ComboItems(page, IDC_MAT_STEEL), (std::vector<CString>{"B500C", "K400TE"}));
    CMaterial& material = m_data->GetMaterial();

    ChooseItem(page, IDC_MAT_CONCRETE, "C50");
    EXPECT_EQ(material.Cmat.Class, 50);
    CMaterial expected;
    expected.SetConcreteNS3473(50, 1.0, 1.0);
    EXPECT_EQ(material.Cmat.fcn, expected.Cmat.fcn);
    EXPECT_EQ(ControlText(page, IDC_MAT_FCN), DoubleToText(expected.Cmat.fcn, 3));
    ExpectTold({HINT_MATERIAL}, "concrete");
    Forget();
    ChooseItem(page, IDC_MAT_STEEL, "K400TE");
    EXPECT_EQ(material.Rmat.Grade, 400);
    EXPECT_EQ(material.Rmat.Name, "K400TE");
    ExpectTold({HINT_MATERIAL}, "steel");

    // The environment class is stored without marking the document.
    Forget();
    MarkCorbelResults();
    Click(page, IDC_MAT_ENV_LA);
    EXPECT_EQ(material.Exposure, 3);
    EXPECT_TRUE(CorbelResultsCleared());
    ExpectTold({}, "environment");

    // A 0 may begin 0,8: it waits, and is refused when the field is left.
    Forget();
    TypeInto(page, IDC_MAT_GMC, "0");
    EXPECT_TRUE(Said().empty());
    LeaveField(page, IDC_MAT_GMC);
    EXPECT_EQ(Said(), std::vector<CString>{"materialfaktor har ulovelig verdi"});
    EXPECT_EQ(ControlText(page, IDC_MAT_GMC), "1.400");
    EXPECT_EQ(material.Cmat.gc, 1.4);
    ExpectTold({}, "refused factor");
    Forget();
    TypeInto(page, IDC_MAT_GMC, "0,9");
    EXPECT_EQ(material.Cmat.gc, 0.9);
    EXPECT_TRUE(Said().empty());
    ExpectTold({HINT_MATERIAL}, "factor typed from its 0");
    Forget();
    TypeInto(page, IDC_MAT_EPM, "12");
    EXPECT_DOUBLE_EQ(material.Rmat.epm, 0.012);
    ExpectTold({HINT_MATERIAL, HINT_MATERIAL}, "strain"); // "1", then "12"
    Forget();
    TypeInto(page, IDC_MAT_EPM, "0");
    LeaveField(page, IDC_MAT_EPM);
    EXPECT_EQ(Said(), std::vector<CString>{"tillatt tøyning har ulovelig verdi"});
    EXPECT_DOUBLE_EQ(material.Rmat.epm, 0.012);
    // An emptied factor stores nothing; left empty, it shows the factor again.
    Forget();
    ClearControl(page, IDC_MAT_GMS);
    EXPECT_EQ(material.Rmat.gs, 1.25);
    ExpectTold({}, "emptied factor");
    LeaveField(page, IDC_MAT_GMS);
    EXPECT_EQ(Said(), std::vector<CString>{kNoNumber});
    EXPECT_EQ(ControlText(page, IDC_MAT_GMS), "1.250");

    // Leaving the page stores the factors through their texts.
    TypeInto(page, IDC_MAT_GMS, "1,15");
    material.Cmat.gc = 1.23456;
    ShowTab(2);
    EXPECT_DOUBLE_EQ(material.Rmat.gs, 1.15);
    EXPECT_DOUBLE_EQ(material.Cmat.gc, 0.9); // as its edit shows it
    page = ShowTab(1);
    ExpectShown(page, {{IDC_MAT_CONCRETE, "C50"}, {IDC_MAT_STEEL, "K400TE"}, {IDC_MAT_GMS, "1.150"}});
    EXPECT_TRUE(IsChecked(page, IDC_MAT_ENV_LA));
}

TEST_F(RozezudInputPages, FrameCornerStandardAndMaterial)
{
    StartWith(ELEMENT_TYPE_FRAME_CORNER);
    CInputPage* options = ShowTab(0);
    EXPECT_TRUE(IsChecked(options, IDC_CALC_NS3473));
    EXPECT_FALSE(IsChecked(options, IDC_CALC_BBK94));
    EXPECT_FALSE(IsVisible(options, IDC_CALC_CRACK));
    CMaterial& material = m_data->GetMaterial();

    CInputPage* page = ShowTab(2);
    ExpectShown(page, {{IDC_MAT_CONCRETE, "C35"}, {IDC_MAT_STEEL, "B500C"}, {IDC_MAT_FCN_LABEL, "fcn ="}});
    EXPECT_FALSE(IsVisible(page, IDC_MAT_GN));
    EXPECT_FALSE(IsVisible(page, IDC_MAT_ENV_NA));
    ChooseItem(page, IDC_MAT_CONCRETE, "C45");
    EXPECT_EQ(material.Cmat.Class, 45);

    // A click on the standard already chosen keeps it and the material.
    options = ShowTab(0);
    Forget();
    Click(options, IDC_CALC_NS3473);
    EXPECT_EQ(m_data->m_bNS3473, 1);
    EXPECT_TRUE(IsChecked(options, IDC_CALC_NS3473));
    EXPECT_EQ(material.Cmat.Class, 45);
    ExpectTold({}, "NS3473 again");

    Click(options, IDC_CALC_BBK94);
    EXPECT_EQ(m_data->m_bBBK94, 1);
    EXPECT_EQ(m_data->m_bNS3473, 0);
    EXPECT_TRUE(IsChecked(options, IDC_CALC_BBK94));
    EXPECT_FALSE(IsChecked(options, IDC_CALC_NS3473));
    EXPECT_EQ(material.Cmat.Class, 35);
    EXPECT_EQ(material.Rmat.Name, "K500");
    ExpectTold({HINT_OPTIONS}, "BBK94");

    Forget();
    page = ShowTab(2);
    EXPECT_EQ(ComboItems(page, IDC_MAT_CONCRETE),
              (std::vector<CString>{"K16", "K20", "K25", "K30", "K35", "K40", "K45", "K50", "K55", "K60", "K70",
                                    "K80"}));
    EXPECT_EQ(ComboItems(page, IDC_MAT_STEEL), (std::vector<CString>{"K500", "Ks60S"}));
    ExpectShown(page, {{IDC_MAT_CONCRETE, "K35"}, {IDC_MAT_STEEL, "K500"}, {IDC_MAT_FCN_LABEL, "fck = "},
                 {IDC_MAT_GN_NOTE, "gn = koeff. for sikkerhetsklasse "}, {IDC_MAT_GN_LABEL, "gn = "},
                 {IDC_MAT_GMC_LABEL, "n*gm = "}, {IDC_MAT_GMS_LABEL, "n*gm = "}, {IDC_MAT_GN, "1.000"}});
    EXPECT_TRUE(IsVisible(page, IDC_MAT_GN));
    EXPECT_EQ(material.Exposure, -2);
    ExpectTold({}, "showing the page");

    // Ks60S: its strength follows the primary bar diameter.
    ChooseItem(page, IDC_MAT_STEEL, "Ks60S");
    EXPECT_EQ(material.Rmat.Grade, 60);
    EXPECT_EQ(material.Rmat.fsy, 620); // 12 mm bars
    ExpectTold({HINT_MATERIAL}, "Ks60S");
    CInputPage* bars = ShowTab(3);
    ChooseItem(bars, IDC_ARM_PRIMARY, "20");
    EXPECT_EQ(material.Rmat.fsy, 590);
    ChooseItem(bars, IDC_ARM_PRIMARY, "16");
    EXPECT_EQ(material.Rmat.fsy, 620);
    EXPECT_EQ(m_data->GetOptions().PrimaryDiameter, 16);
    Forget();
    page = ShowTab(2);
    TypeInto(page, IDC_MAT_GN, "0");
    LeaveField(page, IDC_MAT_GN);
    EXPECT_EQ(Said(), std::vector<CString>{"sikkerhetsfaktor har ulovelig verdi"});
    TypeInto(page, IDC_MAT_GN, "1,1");
    EXPECT_DOUBLE_EQ(material.Gn, 1.1);
    ChooseItem(page, IDC_MAT_CONCRETE, "K50");
    EXPECT_EQ(material.Cmat.Class, 50);

    // Back to NS 3473 and again to BBK94: the standard's defaults each time.
    options = ShowTab(0);
    Forget();
    Click(options, IDC_CALC_NS3473);
    EXPECT_EQ(m_data->m_bNS3473, 1);
    EXPECT_EQ(m_data->m_bBBK94, 0);
    EXPECT_EQ(material.Cmat.Class, 35);
    EXPECT_EQ(material.Rmat.Name, "B500C");
    EXPECT_EQ(material.Rmat.Grade, 500);
    ExpectTold({HINT_OPTIONS}, "NS3473");
    page = ShowTab(2);
    ExpectShown(page, {{IDC_MAT_CONCRETE, "C35"}, {IDC_MAT_STEEL, "B500C"}, {IDC_MAT_FCN_LABEL, "fcn ="}});
    EXPECT_EQ(ComboItems(page, IDC_MAT_CONCRETE).size(), 19u);
    EXPECT_FALSE(IsVisible(page, IDC_MAT_GN));
    EXPECT_EQ(material.Exposure, -1);
    options = ShowTab(0);
    Click(options, IDC_CALC_BBK94);
    page = ShowTab(2);
    ExpectShown(page, {{IDC_MAT_CONCRETE, "K35"}, {IDC_MAT_STEEL, "K500"}});
}

TEST_F(RozezudInputPages, Reinforcement)
{
    for (int elementType : {ELEMENT_TYPE_CORBEL, ELEMENT_TYPE_FRAME_CORNER}) {
        SCOPED_TRACE(elementType);
        StartWith(elementType);
        CInputPage* page = ShowTab(elementType == ELEMENT_TYPE_CORBEL ? 2 : 3);
        ExpectShown(page, {{IDC_ARM_PRIMARY, "12"}, {IDC_ARM_SECONDARY, "10"}, {IDC_ARM_COVER, "25"}});
        CArmOptions& options = m_data->GetOptions();

        ChooseItem(page, IDC_ARM_SECONDARY, "8");
        EXPECT_EQ(options.SecondaryDiameter, 8);
        ExpectTold({HINT_REINFORCEMENT}, "secondary");
        // Minus five into an emptied cover: the empty edit and the lone minus
        // wait and store nothing, the five is refused, and the edit shows the
        // cover the record holds.
        Forget();
        ClearControl(page, IDC_ARM_COVER);
        TypeInto(page, IDC_ARM_COVER, "-", false);
        EXPECT_EQ(options.Cover, 25);
        ExpectTold({}, "emptied cover, then minus");
        TypeInto(page, IDC_ARM_COVER, "5", false);
        EXPECT_EQ(Said(), std::vector<CString>{"Overdekning har negativ verdi"});
        EXPECT_EQ(ControlText(page, IDC_ARM_COVER), "25");
        EXPECT_EQ(options.Cover, 25);
        ExpectTold({}, "minus, then five");
        Forget();
        TypeInto(page, IDC_ARM_COVER, "30");
        EXPECT_EQ(options.Cover, 30);
        ExpectTold({HINT_REINFORCEMENT, HINT_REINFORCEMENT}, "cover");
        m_document->RemoveView(&m_listener);
        m_document = nullptr;
        Stop();
    }
}

TEST_F(RozezudInputPages, CorbelAnchorageButtons)
{
    StartWith(ELEMENT_TYPE_CORBEL);
    CInputPage* page = ShowTab(2);
    const int buttons[] = {IDC_ARM_LOOP, IDC_ARM_HOOP, IDC_ARM_PLATE, IDC_ARM_S_HOOP};
    const auto pressed = [&] {
        std::vector<int> ids;
        for (int id : buttons)
            if (IsChecked(page, id))
                ids.push_back(id);
        return ids;
    };
    EXPECT_EQ(pressed(), std::vector<int>{IDC_ARM_HOOP});
    for (int type = 1; type <= 4; ++type) {
        Forget();
        MarkCorbelResults();
        Click(page, buttons[type - 1]);
        EXPECT_EQ(m_data->GetOptions().AnchorageType, type);
        EXPECT_EQ(pressed(), std::vector<int>{buttons[type - 1]});
        EXPECT_TRUE(CorbelResultsCleared());
        ExpectTold({HINT_REINFORCEMENT}, "anchorage");
    }
    // The pressed button clicked again stays pressed.
    Click(page, IDC_ARM_S_HOOP);
    EXPECT_EQ(pressed(), std::vector<int>{IDC_ARM_S_HOOP});
    // A record changed elsewhere shows at the next activation.
    m_data->GetOptions().AnchorageType = 3;
    ShowTab(0);
    page = ShowTab(2);
    EXPECT_EQ(pressed(), std::vector<int>{IDC_ARM_PLATE});
}

TEST_F(RozezudInputPages, CorbelLoads)
{
    StartWith(ELEMENT_TYPE_CORBEL);
    CInputPage* page = ShowTab(3);
    ExpectShown(page, {{IDC_LOAD_F, "500.000"}, {IDC_LOAD_H, "100.000"}, {IDC_LOAD_A, "250.000"},
                 {IDC_LOAD_E, "40.000"}, {IDC_LOAD_FB, "350.000"}, {IDC_LOAD_HB, "70.000"}});
    CKonsDoc& corbel = *m_data->GetKonsDoc();
    struct Entry {
        int id;
        const char* text;
        double CKonsDoc::*field;
        double stored;
        const char* refusal; // what is said, or null
        bool tells;
    };
    const Entry entries[] = {
        {IDC_LOAD_F, "-1", &CKonsDoc::F, 500, "Vertikallasten kan ikke være negativ", false},
        {IDC_LOAD_A, "-1", &CKonsDoc::a, 250, "Avsett har negativ verdi", false},
        {IDC_LOAD_E, "-1", &CKonsDoc::e, 40, "Eksentrisiteten må gis med positiv verdi", false},
        {IDC_LOAD_FB, "-1", &CKonsDoc::Fb, 350, "Vertikallasten kan ikke være negativ", false},
        {IDC_LOAD_H, "-80", &CKonsDoc::H, -80, nullptr, true},
        {IDC_LOAD_F, "450,5", &CKonsDoc::F, 450.5, nullptr, true},
        {IDC_LOAD_FB, "300", &CKonsDoc::Fb, 300, nullptr, false},
        {IDC_LOAD_HB, "-60", &CKonsDoc::Hb, -60, nullptr, false},
    };
    for (const Entry& entry : entries) {
        Forget();
        // Typed as one paste, so that the field sees only the whole text.
        page->SetDlgItemText(entry.id, entry.text);
        Process();
        EXPECT_EQ(corbel.*entry.field, entry.stored) << entry.text;
        if (entry.refusal) {
            EXPECT_EQ(Said(), std::vector<CString>{entry.refusal}) << entry.id;
        }
        else
            EXPECT_TRUE(Said().empty()) << entry.id;
        ExpectTold(entry.tells ? std::vector<LPARAM>{HINT_LOADS} : std::vector<LPARAM>{}, entry.text);
    }
    // Emptied: nothing stored; left empty, the edit shows the record again.
    Forget();
    ClearControl(page, IDC_LOAD_A);
    EXPECT_EQ(corbel.a, 250);
    ExpectTold({}, "emptied a");
    LeaveField(page, IDC_LOAD_A);
    EXPECT_EQ(Said(), std::vector<CString>{kNoNumber});
    EXPECT_EQ(ControlText(page, IDC_LOAD_A), "250.000");
    ExpectTold({}, "left empty");
    // Leaving the page stores all six texts again, quietly.
    corbel.H = 1;
    ShowTab(4);
    EXPECT_EQ(corbel.H, -80);
    ExpectTold({}, "left");
}

TEST_F(RozezudInputPages, FrameCornerLoadsFillOnlyOnce)
{
    StartWith(ELEMENT_TYPE_FRAME_CORNER);
    CInputPage* page = ShowTab(4);
    ExpectShown(page, {{IDC_LOAD_M1, "220"}, {IDC_LOAD_V1, "70"}, {IDC_LOAD_N1, "80"}});
    EXPECT_FALSE(IsVisible(page, IDC_LOAD_M1B));
    CRammeDoc& corner = *m_data->GetRammeDoc();
    page->SetDlgItemText(IDC_LOAD_M1, "-12,5");
    Process();
    EXPECT_EQ(corner.M1, -12.5);
    ExpectTold({HINT_LOADS}, "M1");
    // An emptied load stores nothing; the page left with it shows the load.
    Forget();
    ClearControl(page, IDC_LOAD_N1);
    EXPECT_EQ(corner.N1, 80);
    ExpectTold({}, "emptied N1");
    corner.V1 = 99;
    ShowTab(0);
    EXPECT_EQ(Said(), std::vector<CString>{kNoNumber});
    page = ShowTab(4);
    ExpectShown(page, {{IDC_LOAD_M1, "-12,5"}, {IDC_LOAD_V1, "70"}, {IDC_LOAD_N1, "80"}});
    EXPECT_EQ(corner.V1, 99);
}

TEST_F(RozezudInputPages, CorbelCalculationOptions)
{
    StartWith(ELEMENT_TYPE_CORBEL);
    CInputPage* page = ShowTab(4);
    EXPECT_FALSE(IsChecked(page, IDC_CALC_CRACK) || IsChecked(page, IDC_CALC_THEORETICAL));
    EXPECT_TRUE(IsEnabled(page, IDC_CALC_CRACK) && IsEnabled(page, IDC_CALC_THEORETICAL));
    ExpectShown(page, {{IDC_CALC_SECTIONS, "2"}, {IDC_CALC_SPACING, "36"}});
    EXPECT_FALSE(IsEnabled(page, IDC_CALC_SECTIONS) || IsEnabled(page, IDC_CALC_SPACING));

    Click(page, IDC_CALC_THEORETICAL);
    EXPECT_EQ(m_data->m_bTheoretical, 1);
    EXPECT_TRUE(IsEnabled(page, IDC_CALC_SECTIONS) && IsEnabled(page, IDC_CALC_SPACING));
    EXPECT_FALSE(IsEnabled(page, IDC_CALC_CRACK));
    ExpectTold({HINT_OPTIONS}, "theoretical");

    // A 1 may begin 12: it waits, and is refused when the field is left.
    Forget();
    TypeInto(page, IDC_CALC_SECTIONS, "1");
    EXPECT_TRUE(Said().empty());
    LeaveField(page, IDC_CALC_SECTIONS);
    EXPECT_EQ(Said(), std::vector<CString>{"Max antall snitt har for lav verdi"});
    EXPECT_EQ(ControlText(page, IDC_CALC_SECTIONS), "2");
    EXPECT_EQ(m_data->m_nMaxSections, 2);
    ExpectTold({}, "one section");
    Forget();
    TypeInto(page, IDC_CALC_SECTIONS, "12");
    EXPECT_EQ(ControlText(page, IDC_CALC_SECTIONS), "12");
    EXPECT_EQ(m_data->m_nMaxSections, 12);
    EXPECT_TRUE(Said().empty());
    ExpectTold({HINT_OPTIONS}, "twelve sections");
    // An emptied count stores nothing; left empty, the edit shows 12 again.
    Forget();
    ClearControl(page, IDC_CALC_SECTIONS);
    EXPECT_EQ(m_data->m_nMaxSections, 12);
    LeaveField(page, IDC_CALC_SECTIONS);
    EXPECT_EQ(Said(), std::vector<CString>{"Skriv inn et heltall."});
    EXPECT_EQ(ControlText(page, IDC_CALC_SECTIONS), "12");
    ExpectTold({}, "emptied count");
    Forget();
    page->SetDlgItemText(IDC_CALC_SPACING, "-3");
    Process();
    EXPECT_EQ(Said(), std::vector<CString>{"Senteravstand har negativ verdi"});
    EXPECT_EQ(m_data->m_dLayerSpacing, 36);
    page->SetDlgItemText(IDC_CALC_SPACING, "40");
    Process();
    EXPECT_EQ(m_data->m_dLayerSpacing, 40);

    Forget();
    Click(page, IDC_CALC_THEORETICAL);
    EXPECT_EQ(m_data->m_bTheoretical, 0);
    EXPECT_TRUE(IsEnabled(page, IDC_CALC_CRACK));
    EXPECT_FALSE(IsEnabled(page, IDC_CALC_SECTIONS));
    Click(page, IDC_CALC_CRACK);
    EXPECT_EQ(m_data->m_bCrackCheck, 1);
    EXPECT_FALSE(IsEnabled(page, IDC_CALC_THEORETICAL));
    ExpectTold({HINT_OPTIONS, HINT_OPTIONS}, "crack check");
}

TEST_F(RozezudInputPages, FrameCornerGeometry)
{
    StartWith(ELEMENT_TYPE_FRAME_CORNER);
    CInputPage* page = ShowTab(1);
    ExpectShown(page, {{IDC_FGEO_B, "1000"}, {IDC_FGEO_HX, "350"}, {IDC_FGEO_HY, "300"}});
    EXPECT_TRUE(IsChecked(page, IDC_FGEO_L_JOINT));
    EXPECT_FALSE(IsChecked(page, IDC_FGEO_T_JOINT));
    EXPECT_FALSE(IsEnabled(page, IDC_FGEO_T_JOINT));
    EXPECT_FALSE(IsVisible(page, IDC_FGEO_BS));
    CRammeDoc& corner = *m_data->GetRammeDoc();

    m_data->GetRammeRes()->Itres.PolygonCount = 5;
    Click(page, IDC_FGEO_L_JOINT);
    EXPECT_TRUE(IsChecked(page, IDC_FGEO_L_JOINT));
    EXPECT_EQ(corner.JointType, 1);
    EXPECT_EQ(m_data->GetRammeRes()->Itres.PolygonCount, 0);
    ExpectTold({HINT_GEOMETRY}, "L joint");

    Forget();
    TypeInto(page, IDC_FGEO_HX, "0");
    EXPECT_EQ(corner.hx, 0.1);
    ExpectTold({HINT_GEOMETRY}, "hx");
    Forget();
    TypeInto(page, IDC_FGEO_HY, "-");
    TypeInto(page, IDC_FGEO_HY, "2", false);
    EXPECT_EQ(Said(), std::vector<CString>{"dimensjon har negativ verdi"});
    EXPECT_EQ(ControlText(page, IDC_FGEO_HY), "300");
    EXPECT_EQ(corner.hy, 300);
}

TEST_F(RozezudInputPages, AFrameCornerWithATJointShowsItPressed)
{
    ASSERT_TRUE(Start());
    // As read from a file, before the page is first shown.
    ActiveDocument()->GetDiskDoc()->GetRammeDoc()->JointType = 2;
    CInputPage* page = ShowTab(1);
    EXPECT_TRUE(IsChecked(page, IDC_FGEO_T_JOINT));
    EXPECT_FALSE(IsChecked(page, IDC_FGEO_L_JOINT));
    EXPECT_FALSE(IsEnabled(page, IDC_FGEO_T_JOINT));
}

namespace {

// The document data as its file holds it.
std::vector<BYTE> DocumentBytes(CDiskDoc& data)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    data.Serialize(ar);
    ar.Close();
    return file.Data();
}

const char* const kDimensionRangeText = "Skriv inn et tall mellom 0 og 100000.";
const char* const kFactorRangeText = "Skriv inn et tall mellom 0,5 og 5.";
const char* const kStrainRangeText = "Skriv inn et tall mellom 1 og 100.";
const char* const kLoadRangeText = "Skriv inn et tall mellom -100000 og 100000.";
const char* const kVerticalLoadRangeText = "Skriv inn et tall mellom 0 og 100000.";

} // namespace

// Whatever is typed, a number field shows what the record holds: a text
// that is no number, an infinity, or a value beyond the field's range is
// refused with a message, the field gets its value back and the document is
// unchanged; so is an emptied field that is left.
TEST_F(RozezudInputPages, EveryNumberFieldRefusesWhatItCannotHoldAndShowsTheRecord)
{
    const struct {
        int elementType;
        int tab;
        int id;
        const char* tooLarge;
        const char* rangeMessage;
    } fields[] = {
        {ELEMENT_TYPE_CORBEL, 0, IDC_GEO_H, "100001", kDimensionRangeText},
        {ELEMENT_TYPE_CORBEL, 0, IDC_GEO_H1, "1e20", kDimensionRangeText},
        {ELEMENT_TYPE_CORBEL, 0, IDC_GEO_L, "1e20", kDimensionRangeText},
        {ELEMENT_TYPE_CORBEL, 0, IDC_GEO_B, "1e400", kDimensionRangeText},
        {ELEMENT_TYPE_CORBEL, 0, IDC_GEO_T, "100000,5", kDimensionRangeText},
        {ELEMENT_TYPE_CORBEL, 0, IDC_GEO_L1, "1e20", kDimensionRangeText},
        {ELEMENT_TYPE_CORBEL, 0, IDC_GEO_L2, "1e20", kDimensionRangeText},
        {ELEMENT_TYPE_CORBEL, 0, IDC_GEO_LS, "1e20", kDimensionRangeText},
        {ELEMENT_TYPE_CORBEL, 1, IDC_MAT_GMC, "5,1", kFactorRangeText},
        {ELEMENT_TYPE_CORBEL, 1, IDC_MAT_GMS, "1e9", kFactorRangeText},
        {ELEMENT_TYPE_CORBEL, 1, IDC_MAT_EPM, "101", kStrainRangeText},
        {ELEMENT_TYPE_CORBEL, 2, IDC_ARM_COVER, "1001", "Skriv inn et tall mellom 0 og 1000."},
        {ELEMENT_TYPE_CORBEL, 3, IDC_LOAD_F, "100001", kVerticalLoadRangeText},
        {ELEMENT_TYPE_CORBEL, 3, IDC_LOAD_H, "-100001", kLoadRangeText},
        {ELEMENT_TYPE_CORBEL, 3, IDC_LOAD_A, "1e20", kDimensionRangeText},
        {ELEMENT_TYPE_CORBEL, 3, IDC_LOAD_E, "1e20", kDimensionRangeText},
        {ELEMENT_TYPE_CORBEL, 3, IDC_LOAD_FB, "1e6", kVerticalLoadRangeText},
        {ELEMENT_TYPE_CORBEL, 3, IDC_LOAD_HB, "1e305", kLoadRangeText},
        {ELEMENT_TYPE_CORBEL, 4, IDC_CALC_SPACING, "1001", "Skriv inn et tall mellom 0 og 1000."},
        {ELEMENT_TYPE_CORBEL, 4, IDC_CALC_SECTIONS, "100", "Skriv inn et heltall mellom 2 og 99."},
        {ELEMENT_TYPE_FRAME_CORNER, 1, IDC_FGEO_B, "1e20", kDimensionRangeText},
        {ELEMENT_TYPE_FRAME_CORNER, 1, IDC_FGEO_HX, "1e20", kDimensionRangeText},
        {ELEMENT_TYPE_FRAME_CORNER, 1, IDC_FGEO_HY, "100001", kDimensionRangeText},
        {ELEMENT_TYPE_FRAME_CORNER, 2, IDC_MAT_GMC, "6", kFactorRangeText},
        {ELEMENT_TYPE_FRAME_CORNER, 2, IDC_MAT_GMS, "1e308", kFactorRangeText},
        {ELEMENT_TYPE_FRAME_CORNER, 2, IDC_MAT_EPM, "1000", kStrainRangeText},
        {ELEMENT_TYPE_FRAME_CORNER, 3, IDC_ARM_COVER, "1e20", "Skriv inn et tall mellom 0 og 1000."},
        {ELEMENT_TYPE_FRAME_CORNER, 4, IDC_LOAD_M1, "1e6", kLoadRangeText},
        {ELEMENT_TYPE_FRAME_CORNER, 4, IDC_LOAD_V1, "-1e6", kLoadRangeText},
        {ELEMENT_TYPE_FRAME_CORNER, 4, IDC_LOAD_N1, "100001", kLoadRangeText},
    };
    const char* const noNumbers[] = {"abc", "12abc", "inf", "-inf", "nan", "0x1A", "1,2,3", "7 mm"};
    int started = 0;
    for (const auto& field : fields) {
        SCOPED_TRACE(testing::Message() << "element " << field.elementType << " control " << field.id);
        if (started != field.elementType) {
            StartAnew(field.elementType, started);
            if (field.elementType == ELEMENT_TYPE_CORBEL)
                Click(ShowTab(4), IDC_CALC_THEORETICAL); // the layer fields take input
        }
        CInputPage* page = ShowTab(field.tab);
        const bool whole = field.id == IDC_CALC_SECTIONS;
        const CString noNumber = whole ? "Skriv inn et heltall." : kNoNumber;
        const CString shown = ControlText(page, field.id);
        const std::vector<BYTE> held = DocumentBytes(*m_data);
        const auto expectUnchanged = [&](const char* what) {
            EXPECT_EQ(ControlText(page, field.id), shown) << what;
            EXPECT_EQ(DocumentBytes(*m_data), held) << what;
            ExpectTold({}, what);
        };
        for (const char* text : noNumbers) {
            Forget();
            page->SetDlgItemText(field.id, text); // pasted
            Process();
            EXPECT_EQ(Said(), std::vector<CString>{noNumber}) << text;
            expectUnchanged(text);
        }
        Forget();
        page->SetDlgItemText(field.id, field.tooLarge);
        Process();
        EXPECT_EQ(Said(), std::vector<CString>{field.rangeMessage});
        expectUnchanged(field.tooLarge);
        Forget();
        ClearControl(page, field.id);
        LeaveField(page, field.id);
        EXPECT_EQ(Said(), std::vector<CString>{noNumber});
        expectUnchanged("left empty");
    }
}

// Typed key by key, the digits before the one that makes the value too large
// were each stored; the refusal gives back the value the field had before the
// typing began, not the last one taken.
TEST_F(RozezudInputPages, ARefusedEntryLeavesTheValueTheFieldHadBeforeTheTyping)
{
    const struct {
        int elementType;
        int tab;
        int id;
        const char* typed;
    } fields[] = {
        {ELEMENT_TYPE_FRAME_CORNER, 1, IDC_FGEO_B, "1e20"},
        {ELEMENT_TYPE_CORBEL, 0, IDC_GEO_H, "100001"},
        {ELEMENT_TYPE_CORBEL, 3, IDC_LOAD_H, "-100001"},
    };
    int started = 0;
    for (const auto& field : fields) {
        SCOPED_TRACE(field.typed);
        StartAnew(field.elementType, started);
        CInputPage* page = ShowTab(field.tab);
        const CString shown = ControlText(page, field.id);
        const std::vector<BYTE> held = DocumentBytes(*m_data);
        Forget();
        TypeInto(page, field.id, field.typed);
        EXPECT_EQ(Said().size(), 1u);
        EXPECT_EQ(ControlText(page, field.id), shown);
        EXPECT_EQ(DocumentBytes(*m_data), held);
        // Typed again after the refusal, a good value is taken.
        TypeInto(page, field.id, "12");
        EXPECT_NE(DocumentBytes(*m_data), held);
    }
}

// A value below a field's least may be the start of a larger one: it waits
// until the field is left, and is refused then.
TEST_F(RozezudInputPages, AValueTooSmallIsRefusedWhenTheFieldIsLeft)
{
    StartWith(ELEMENT_TYPE_CORBEL);
    CInputPage* page = ShowTab(1);
    CMaterial& material = m_data->GetMaterial();
    const struct {
        int id;
        const char* text;
        const char* message;
    } entries[] = {
        {IDC_MAT_GMC, "0,3", kFactorRangeText},
        {IDC_MAT_GMS, "0,000001", kFactorRangeText},
        {IDC_MAT_EPM, "0,000001", kStrainRangeText},
        {IDC_MAT_EPM, "0,5", kStrainRangeText},
    };
    for (const auto& entry : entries) {
        Forget();
        TypeInto(page, entry.id, entry.text);
        EXPECT_TRUE(Said().empty()) << entry.text;
        LeaveField(page, entry.id);
        EXPECT_EQ(Said(), std::vector<CString>{entry.message}) << entry.text;
        ExpectTold({}, entry.text);
    }
    ExpectShown(page, {{IDC_MAT_GMC, "1.400"}, {IDC_MAT_GMS, "1.250"}, {IDC_MAT_EPM, "10.000"}});
    EXPECT_EQ(material.Cmat.gc, 1.4);
    EXPECT_EQ(material.Rmat.gs, 1.25);
    EXPECT_EQ(material.Rmat.epm, 0.01);
}

// A text typed into a list is taken when it names one of the items, as if
// the item were picked; any other text is refused when the list is left,
// and the list shows what the record holds.
TEST_F(RozezudInputPages, ListsTakeATypedItemAndRefuseAnyOtherText)
{
    StartWith(ELEMENT_TYPE_CORBEL);
    CInputPage* page = ShowTab(1);
    CMaterial& material = m_data->GetMaterial();
    const std::vector<BYTE> held = DocumentBytes(*m_data);

    TypeInto(page, IDC_MAT_CONCRETE, "C999");
    EXPECT_TRUE(Said().empty()); // not before the list is left
    LeaveField(page, IDC_MAT_CONCRETE);
    EXPECT_EQ(Said(), std::vector<CString>{"«C999» finnes ikke i listen.\nVelg en verdi fra listen."});
    EXPECT_EQ(ControlText(page, IDC_MAT_CONCRETE), "C35");
    EXPECT_EQ(material.Cmat.Class, 35);
    Forget();
    ClearControl(page, IDC_MAT_STEEL);
    LeaveField(page, IDC_MAT_STEEL);
    EXPECT_EQ(Said(), std::vector<CString>{"Velg en verdi fra listen."});
    EXPECT_EQ(ControlText(page, IDC_MAT_STEEL), "B500C");
    EXPECT_EQ(DocumentBytes(*m_data), held);
    ExpectTold({}, "refused");

    Forget();
    TypeInto(page, IDC_MAT_CONCRETE, " c50 ");
    LeaveField(page, IDC_MAT_CONCRETE);
    EXPECT_TRUE(Said().empty());
    EXPECT_EQ(material.Cmat.Class, 50);
    EXPECT_EQ(ControlText(page, IDC_MAT_CONCRETE), "C50");
    ExpectTold({HINT_MATERIAL}, "typed C50");

    // The bar lists alike; a list left on another tab is settled there.
    page = ShowTab(2);
    Forget();
    TypeInto(page, IDC_ARM_PRIMARY, "13");
    ShowTab(3);
    EXPECT_EQ(Said(), std::vector<CString>{"«13» finnes ikke i listen.\nVelg en verdi fra listen."});
    page = ShowTab(2);
    EXPECT_EQ(ControlText(page, IDC_ARM_PRIMARY), "12");
    EXPECT_EQ(m_data->GetOptions().PrimaryDiameter, 12);
    Forget();
    TypeInto(page, IDC_ARM_SECONDARY, "20");
    LeaveField(page, IDC_ARM_SECONDARY);
    EXPECT_EQ(m_data->GetOptions().SecondaryDiameter, 20);
    ExpectTold({HINT_REINFORCEMENT}, "typed 20");
    // A diameter picked from the list is what a refusal shows again.
    ChooseItem(page, IDC_ARM_PRIMARY, "16");
    TypeInto(page, IDC_ARM_PRIMARY, "17");
    LeaveField(page, IDC_ARM_PRIMARY);
    EXPECT_EQ(ControlText(page, IDC_ARM_PRIMARY), "16");
    EXPECT_EQ(m_data->GetOptions().PrimaryDiameter, 16);
}

// A field left unfinished is settled when another tab is chosen and before
// the design, also one made to show or print results; when its window closes with the document nothing is said.
TEST_F(RozezudInputPages, AnUnfinishedFieldIsSettledOnAnotherTabAndQuietWhenItsWindowCloses)
{
    StartWith(ELEMENT_TYPE_CORBEL);
    CInputPage* page = ShowTab(0);
    TypeInto(page, IDC_GEO_B, "-");
    EXPECT_TRUE(Said().empty());
    ShowTab(1);
    EXPECT_EQ(Said(), std::vector<CString>{kNoNumber});
    page = ShowTab(0);
    EXPECT_EQ(ControlText(page, IDC_GEO_B), "400");
    EXPECT_EQ(m_data->GetKonsDoc()->b, 400);

    // A field waiting while another changes (the focus having left the
    // program in between, so that the first never heard it go) is settled.
    Forget();
    TypeInto(page, IDC_GEO_B, "-");
    page->SetDlgItemText(IDC_GEO_L, "510");
    Process();
    EXPECT_EQ(Said(), std::vector<CString>{kNoNumber});
    EXPECT_EQ(ControlText(page, IDC_GEO_B), "400");
    EXPECT_EQ(m_data->GetKonsDoc()->b, 400);

    // The design settles the field first: it shows the width it uses.
    Forget();
    TypeInto(page, IDC_GEO_B, "-");
    Command(ID_CALCULATE);
    ASSERT_FALSE(Said().empty());
    EXPECT_EQ(Said()[0], kNoNumber);
    EXPECT_EQ(ControlText(page, IDC_GEO_B), "400");
    EXPECT_NE(m_data->GetKonsRes()->ResultCode, 0);
    // So does the design made before results are shown or printed.
    for (const UINT command : {UINT(ID_TABLE_REPORT), UINT(ID_PLOT_REINFORCEMENT)}) {
        Forget();
        TypeInto(page, IDC_GEO_B, "-");
        Command(command);
        ASSERT_FALSE(Said().empty()) << command;
        EXPECT_EQ(Said()[0], kNoNumber) << command;
        EXPECT_EQ(ControlText(page, IDC_GEO_B), "400") << command;
        EXPECT_TRUE(m_document->HasCurrentResults()) << command;
    }

    Forget();
    TypeInto(page, IDC_GEO_B, "-");
    m_document->RemoveView(&m_listener);
    m_document = nullptr;
    const int open = m_app->GetOpenDocumentCount();
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), open - 1);
    EXPECT_TRUE(Said().empty());
}
