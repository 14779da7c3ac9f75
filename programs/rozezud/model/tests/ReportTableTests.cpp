// The report tables of a document: every line, label and number format, for
// a corbel and a frame corner with hand-filled results.
#include "programs/rozezud/model/CDiskDoc.h"
#include "CorbelTestSupport.h"

#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A corbel with results filled by hand: two layers of 3 and 2 bars.
void FillCorbel(CDiskDoc& doc)
{
    doc.m_nElementType = ELEMENT_CORBEL;
    // A reference into the document, so the assignments below change its own results. Many values
    // carry more decimals than the tables print, which lets the tests see the rounding: d 540.4
    // prints as 540, T 275.456 as 275.46 and up 0.876 as 0.88.
    CKonsRes& r = *doc.GetKonsRes();
    r.psi = 1.25;
    r.d = 540.4;
    r.T = 275.456;
    r.sp = 434.78;
    r.AsReq = 633.6;
    r.up = 0.876;
    r.AsTot = 565.5;
    r.AnchorLength = 412.2;
    r.ColumnPressure = 12.345;
    // The two diameters differ so that a swap shows. The printed symbols are crossed against the
    // field names: Do, 60, appears on the line for the column, which is labelled Ds, and Ds, 96,
    // on the line for the support, labelled Do.
    r.Ds = 96;
    r.Do = 60;
    // LayerCount sets how many entries of BarsInLayer the table prints, so it has to agree with
    // the entries filled below.
    r.LayerCount = 2;
    r.BarsInLayer[0] = 3;
    r.BarsInLayer[1] = 2;
    // These three values appear in the table only when the document's crack check is on.
    r.spbt = 300;
    r.spb = 210.5;
    r.upb = 0.7017;
    r.Ts = 80.25;
    r.ss = 434.78;
    r.AsSecReq = 184.6;
    r.AsSecTot = 314.2;
    r.SecSpacing = 110.4;
    r.StirrupLegs = 4;
    r.Stirrups = 3;
    r.C = 456.5;
    r.D = 678.25;
    r.c3 = 120.4;
    r.a1 = 310.6;
    r.z = 480.2;
    r.theta = 57.123;
    r.sc = 8.333;
    r.uc = 0.45;
    // The diameter is an option and not a result; the table repeats it on the row of each layer.
    doc.GetOptions().PrimaryDiameter = 16;
}

// All of this is input, so the material table prints it without the results being marked current.
void FillMaterial(CDiskDoc& doc)
{
    CMaterial& m = doc.GetMaterial();
    m.Cmat.Class = 35;
    m.Cmat.fcn = 19.6;
    m.Cmat.ftn = 1.45;
    m.Cmat.gc = 1.4;
    m.Gn = 1.1;
    m.Rmat.Name = "B500C";
    m.Rmat.fsy = 434.78;
    m.Rmat.gs = 1.15;
    // The table prints this strain in tenths of a percent, so 0.002 appears as 2.00.
    m.Rmat.epm = 0.002;
}

// Runs one table method, given as a member pointer, on a text that already has a line. The line
// must still stand in front of the output, which shows that a table appends and does not clear.
CString Table(const CDiskDoc& doc, void (CDiskDoc::*table)(CString&) const)
{
    CString text = "before\r\n";
    (doc.*table)(text);
    return text;
}

} // namespace

TEST(ReportTables, CorbelGeometryAndLoads)
{
    CDiskDoc doc;
    FillCorbel(doc);
    // Without this call the results count as not calculated and psi in the load table would be a
    // dash. It comes after the filling because the mark holds for the input as it then stands; a
    // later change of the input withdraws it.
    doc.MarkResultsCurrent();
    EXPECT_STREQ(Table(doc, &CDiskDoc::GeometryTable),
                 "before\r\n"
                 "Geometridata (mm)\r\n"
                 "\r\n"
                 "Rozezudhøyde (innspenning) h  = 600\r\n"
                 "Høyde Rozezudnese          h1 = 450\r\n"
                 "Rozezuddybde               l  = 500\r\n"
                 "Rozezudbredde              b  = 400\r\n"
                 "Dybde lastflate            l1 = 200\r\n"
                 "Bredde lastflate           l2 = 300\r\n"
                 "Tykkelse lastflate         t  = 20\r\n"
                 "Søyle-/veggtykkelse        ls = 500\r\n");
    // Of the values here only psi, 1.25, comes from FillCorbel. The others are those of a new
    // document, so a changed default shows up in this test and in the geometry above.
    EXPECT_STREQ(Table(doc, &CDiskDoc::LoadTable),
                 "before\r\n"
                 "Belastning (kN, mm)\r\n"
                 "\r\n"
                 "Vertikallast               F  = 500.00\r\n"
                 "Horisontallast             H  = 100.00\r\n"
                 "Eksentrisitetsfaktor       psi= 1.25\r\n"
                 "Eksentrisitet              e  = 40.00\r\n"
                 "Avstand angrepspunkt       a  = 250.00\r\n"
                 "Bruksgrenselast\r\n"
                 "Vertikallast               Fb = 350.00\r\n"
                 "Horisontallast             Hb = 70.00\r\n");
}

TEST(ReportTables, MaterialTableForBothStandards)
{
    CDiskDoc doc;
    FillMaterial(doc);
    // The part below the class line is the same for both standards and both element types, so it
    // is written once.
    const char* const rest = "Trykkfasthet      fcn 19.60 Mpa\r\n"
                             "Strekkfasthet     ftn 1.45 Mpa\r\n"
                             "Materialfaktor    Gmc 1.40\r\n"
                             "Sikkerhetsklasse  gn  1.10\r\n"
                             "\r\n"
                             "Armeringssklasse  B500C\r\n"
                             "Flytespenning     fsy 434.78 Mpa\r\n"
                             "Materialfaktor    Gms 1.15\r\n"
                             "Max tøyning       epm 2.00 0.1%\r\n";
    CString text;
    doc.MaterialTable(text);
    EXPECT_STREQ(text, CString("Materialdata\r\nZavudaklasse      C35\r\n") + rest);
    // The standard decides the letter before the class, C for NS 3473 and K for BBK 94. The
    // element type is changed in the same step and must make no difference.
    doc.m_bNS3473 = 0;
    doc.m_nElementType = ELEMENT_FRAME_CORNER;
    // The table appends, so the first output has to be removed before the second is compared.
    text.Empty();
    doc.MaterialTable(text);
    EXPECT_STREQ(text, CString("Materialdata\r\nZavudaklasse      K35\r\n") + rest);
    // A type that is neither corbel nor frame corner gets no material table at all, not even a
    // heading.
    doc.m_nElementType = 3;
    EXPECT_STREQ(Table(doc, &CDiskDoc::MaterialTable), "before\r\n");
}

TEST(ReportTables, CorbelPrimaryProposalWithLayersAndCrackCheck)
{
    CDiskDoc doc;
    FillCorbel(doc);
    // Adds the last section, the stress check with spbt, spb and upb. It is set before the results
    // are marked current.
    doc.m_bCrackCheck = 1;
    doc.MarkResultsCurrent();
    CString text;
    doc.PrimaryReinforcementTable(text);
    // The two layer rows come from BarsInLayer, 3 and 2, both with the primary diameter 16. The
    // anchorage type is left as in a new document and prints as Bøyle.
    EXPECT_STREQ(text, "Primærarmering (kN, MPa, mm)\r\n"
                       "Forankringstype            Bøyle\r\n"
                       "Forankringslengde          lf = 412\r\n"
                       "Dordiameter ved søyle      Ds = 60\r\n"
                       "Dordiameter ved opplegg    Do = 96\r\n"
                       "Effektiv høyde             d  = 540\r\n"
                       "Strekkraft                 T  = 275.46\r\n"
                       "Strekkspenning             sp = 434.78\r\n"
                       "Nødvendig armeringsareal   As = 634\r\n"
                       "Utnyttelsesgrad            up = 0.88\r\n"
                       " \r\n"
                       "Forslag primærarmering:\r\n"
                       "Totalt armeringsareal      As = 566\r\n"
                       "Lag ant.snitt diam.\r\n"
                       " 1     3       16\r\n"
                       " 2     2       16\r\n"
                       " \r\n"
                       "Spenningskontroll bruksgrense\r\n"
                       "Tillatt spenning         spbt = 300.00\r\n"
                       "Opptredende spenning     spb  = 210.50\r\n"
                       "Utnyttelsesgrad          upb  = 0.70\r\n");
}

TEST(ReportTables, CorbelPrimaryHeadByAnchorageAndTheory)
{
    // The anchorage type decides which head lines appear. The plate has no bend at the support and
    // loses that line. The S-hoop shows the needed column pressure in place of the anchorage
    // length, and Ds, 96, on both diameter lines. A type without a name, such as 7, keeps just the
    // diameters, and a theoretical solution replaces the whole head with one line, whatever the
    // type.
    const struct {
        int anchorage;
        int theoretical;
        const char* head;
    } cases[] = {
        {1, 0,
         "Forankringstype            Sløyfe\r\nForankringslengde          lf = 412\r\n"
         "Dordiameter ved søyle      Ds = 60\r\nDordiameter ved opplegg    Do = 96\r\n"},
        {3, 0, "Forankringstype            Plate\r\nForankringslengde          lf = 412\r\n"
               "Dordiameter ved søyle      Ds = 60\r\n"},
        {4, 0,
         "Forankringstype            S-bøyle\r\nNødv. trykk i søyle/vegg      = 12.35\r\n"
         "Dordiameter ved søyle      Ds = 96\r\nDordiameter ved opplegg    Do = 96\r\n"},
        {7, 0, "Dordiameter ved søyle      Ds = 60\r\nDordiameter ved opplegg    Do = 96\r\n"},
        {3, 1, "Teoretisk løsning\r\n"},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillCorbel(doc);
        // Both settings are made before the results are marked current, so the mark covers them.
        doc.GetOptions().AnchorageType = c.anchorage;
        doc.m_bTheoretical = c.theoretical;
        doc.MarkResultsCurrent();
        CString text;
        doc.PrimaryReinforcementTable(text);
        // Only the start of the table is compared, up to the effective depth. That line follows
        // each kind of head, so a surplus head line would push it down and fail the comparison.
        const CString expectedStart = CString("Primærarmering (kN, MPa, mm)\r\n") + c.head +
                                      "Effektiv høyde             d  = 540\r\n";
        EXPECT_STREQ(text.Left(expectedStart.GetLength()), expectedStart) << c.anchorage;
        const bool theory = c.theoretical != 0;
        // A theoretical solution is worded as required reinforcement and any other as a proposal,
        // with a slightly different label for the same area. Checking both texts against the flag
        // shows that exactly one of them is present.
        EXPECT_EQ(text.Find("Nødvendig primærarmering:\r\nTotal armeringsareal       As = 566\r\n") >= 0, theory);
        EXPECT_EQ(text.Find("Forslag primærarmering:\r\nTotalt armeringsareal      As = 566\r\n") >= 0, !theory);
        // The crack check is not switched on here, so its section must be missing.
        EXPECT_LT(text.Find("Spenningskontroll"), 0);
    }
}

TEST(ReportTables, CorbelSecondaryCountsTwoLegsAsOneStirrup)
{
    // The first number of the row is stirrups per layer times layers. Four legs make two stirrups,
    // and 2 * 3 layers = 6. One leg, or none, still counts as one stirrup per layer, giving 3 and
    // 2. The second number is the leg count unchanged.
    const struct {
        int legs;
        int layers;
        const char* row;
    } cases[] = {
        {4, 3, "   6              4          10\r\n"},
        {1, 3, "   3              1          10\r\n"},
        {0, 2, "   2              0          10\r\n"},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillCorbel(doc);
        // Replaces the 4 legs in 3 layers that FillCorbel put in, so the remaining lines of the
        // table stay the same for all cases.
        doc.GetKonsRes()->StirrupLegs = c.legs;
        doc.GetKonsRes()->Stirrups = c.layers;
        doc.MarkResultsCurrent();
        CString text;
        doc.SecondaryReinforcementTable(text);
        // The utilisation prints as 0.00 because FillCorbel sets no value for it. The blank lines
        // at the end belong to the table and are compared too.
        EXPECT_STREQ(text, CString("Sekundærarmering (kN, MPa, mm)\r\n"
                                   "\r\n"
                                   "Strekkraft                 Ts = 80.25\r\n"
                                   "Strekkspenning             ss = 434.78\r\n"
                                   "Nødvendig armeringsareal   As = 185\r\n"
                                   "Utnyttelsesgrad            us = 0.00\r\n"
                                   " \r\n"
                                   "Forslag sekundærarmering:\r\n"
                                   "Totalt armeringsareal      As = 314\r\n"
                                   "Senteravstand             c-c = 110\r\n"
                                   "Ant.bøyler ant.snitt pr.lag diam.\r\n") +
                               c.row + " \r\n \r\n \r\n \r\n \r\n")
            << c.legs;
    }
}

TEST(ReportTables, CorbelConcreteTable)
{
    CDiskDoc doc;
    FillCorbel(doc);
    doc.MarkResultsCurrent();
    CString text;
    doc.ConcreteTable(text);
    // Lengths are rounded to whole millimetres, 310.6 to 311, while forces, stress, angle and
    // utilisation keep two decimals. The cover of 25 is the new document's own. With uc at 0.45 no
    // warning line follows.
    EXPECT_STREQ(text, "Zavuda (kN, mm)\r\n"
                       "Overdekning                 c = 25\r\n"
                       "Fagverksmodell:\r\n"
                       "\r\n"
                       "Trykkraft                   C = 456.50\r\n"
                       "Kraft i trykkstreber        D = 678.25\r\n"
                       "Tykkelse trykkstreber      c3 = 120\r\n"
                       "Horisontalmål              a1 = 311\r\n"
                       "Vertikalmål                 z = 480\r\n"
                       "Vinkel mellom strekkraft \r\n"
                       "og trykkstreber         theta = 57.12\r\n"
                       "Trykkspenning i zavudaen \r\n"
                       "under lastflaten           sc = 8.33\r\n"
                       "Utnyttelsesgrad            uc = 0.45\r\n");
}

namespace {

// Fills the results of a frame corner by hand. signCase is a parameter because it decides which
// optional parts the tables print, the diagonal bars or the subsidiary ones.
void FillFrameCorner(CDiskDoc& doc, int signCase)
{
    doc.m_nElementType = ELEMENT_FRAME_CORNER;
    CRammeRes& res = *doc.GetRammeRes();
    res.SignCase = signCase;
    // The values lie in three arrays with a named index for each, and the array does not always
    // match the member the value belongs to: the column steel kAy is kept in BeamValues and the
    // beam steel kAx in NodeValues. Index and array have to be used in the pairs shown here.
    CItres& i = res.Itres;
    i.BeamValues[CItres::kMxSec] = 210.5;
    i.BeamValues[CItres::kVxSec] = -70;
    i.BeamValues[CItres::kNxSec] = 80;
    i.ColumnValues[CItres::kMySec] = 205;
    i.ColumnValues[CItres::kVySec] = 80;
    i.ColumnValues[CItres::kNySec] = -70;
    // The steel stresses in the table are not stored but follow from this strength times the
    // utilisation: 0.5 * 400 = 200 for the beam, 0.25 * 400 = 100 for the column and 0.75 * 400 =
    // 300 for the diagonal.
    i.NodeValues[CItres::kfydMPa] = 400;
    i.ColumnValues[CItres::kD] = 96;
    i.BeamValues[CItres::klx] = 450.4;
    i.NodeValues[CItres::kAx] = 904.8;
    i.Nx = 8;
    i.ColumnValues[CItres::kccx] = 125;
    i.BeamValues[CItres::kSx] = 0.5;
    i.ColumnValues[CItres::kly] = 390;
    i.BeamValues[CItres::kAy] = 791.7;
    i.Ny = 7;
    i.ColumnValues[CItres::kccy] = 140;
    i.ColumnValues[CItres::kSy] = 0.25;
    i.BeamValues[CItres::kls] = 300;
    i.As45 = 226.2;
    i.Ns45 = 2;
    i.ColumnValues[CItres::kcc45] = 500;
    i.BeamValues[CItres::kSs] = 0.75;
    i.Asx = 157.1;
    i.Nsx = 2;
    i.BeamValues[CItres::kusx] = 0.61;
    i.ColumnValues[CItres::kccsx] = 150;
    i.Asy = 235.6;
    i.Nsy = 3;
    i.ColumnValues[CItres::kccsy] = 100;
    i.ColumnValues[CItres::kusy] = 0.42;
    i.NsSubsY = 4;
    i.ColumnValues[CItres::kccSubsY] = 80;
    i.ColumnValues[CItres::kusSubsY] = 0.33;
    // This and the next stress differ on purpose of the check: the concrete table prints the
    // second one, so 12.50 in its place would reveal the wrong source.
    i.NodeValues[CItres::kSc] = 12.5e6;
    i.NodeValues[CItres::kNodeStressX] = 14.25e6;
    i.ColumnValues[CItres::kuc] = 0.81;
    // Forces are stored in newtons and stresses in pascals. The concrete table divides by 1000 and
    // by a million, so 361920 prints as 361.92 kN and 14.25e6 as 14.25 MPa.
    i.NodeValues[CItres::kFsdx] = 361920;
    i.BeamValues[CItres::kFsdy] = 158340;
    i.NodeValues[CItres::kFsvx] = 50000;
    i.BeamValues[CItres::kFsvy] = 60000;
    i.NodeValues[CItres::kF45] = 67860;
}

} // namespace

TEST(ReportTables, FrameCornerGeometryAndLoads)
{
    CDiskDoc doc;
    FillFrameCorner(doc, 0);
    doc.MarkResultsCurrent();
    CString text;
    // Both tables go into the same text, one after the other, which works because neither clears
    // it.
    doc.GeometryTable(text);
    doc.LoadTable(text);
    // M1, V1 and N1 are the input of a new document. The six section forces below them are the
    // filled results and keep their signs, as -70.00 for V(x) shows.
    EXPECT_STREQ(text, "Geometridata (mm)\r\n"
                       "\r\n"
                       "Høyde bjelke              hx  = 350\r\n"
                       "Høyde søyle               hy  = 300\r\n"
                       "Bredde                    b   = 1000\r\n"
                       "Belastning (kN, mm)\r\n"
                       "\r\n"
                       "Moment                   M1 = 220.00\r\n"
                       "Skjærkraft               V1 = 70.00\r\n"
                       "Normalkraft              N1 = 80.00\r\n"
                       "Moment i bjelke        M(x) = 210.50\r\n"
                       "Skjærkraft i bjelke    V(x) = -70.00\r\n"
                       "Normalkraft i bjelke   N(x) = 80.00\r\n"
                       "Moment i søyle         M(y) = 205.00\r\n"
                       "Skjærkraft i søyle     V(y) = 80.00\r\n"
                       "Normalkraft i søyle    N(y) = -70.00\r\n");
}

TEST(ReportTables, FrameCornerReinforcementBySignCase)
{
    // The expected text is put together from four blocks, so each case states only which of the
    // optional ones it has. Areas and lengths are rounded to whole numbers here: 904.8 prints as
    // 905 and 450.4 as 450.
    const char* const primary = "Primærarmering (kN, MPa, mm)\r\n"
                                "Diameter                d   = 12\r\n"
                                "Dordiamter              D   = 96\r\n"
                                " \r\n"
                                "Forankringslengde       lx  = 450\r\n"
                                "Areal i bjelke          Ax  = 905\r\n"
                                "Antall snitt i bjelke   Nx  = 8\r\n"
                                "Senteravstand i bjelke  c-c = 125\r\n"
                                "Spenning i bjelke       Sx  = 200\r\n"
                                "Utnyttelsesgrad         upx = 0.50\r\n"
                                " \r\n"
                                "Forankringslengde       ly  = 390\r\n"
                                "Areal i søyle           Ay  = 792\r\n"
                                "Antall snitt i søyle    Ny  = 7\r\n"
                                "Senteravstand i søyle   c-c = 140\r\n"
                                "Spenning i søyle        Sy  = 100\r\n"
                                "Utnyttelsesgrad         upy = 0.25\r\n";
    const char* const diagonal = " \r\n"
                                 "Forankringsl. skråarm.  ls  = 300\r\n"
                                 "Areal i skråarmering    As  = 226\r\n"
                                 "Antall snitt i skråarm. Ns  = 2\r\n"
                                 "Senteravst. i skråarm.  c-c = 500\r\n"
                                 "Spenning i skråarm      Ss  = 300\r\n"
                                 "Utnyttelsesgrad         ups = 0.75\r\n";
    const char* const secondary = "Sekundærarmering (kN, MPa, mm)\r\n"
                                  "Diameter                  d = 10\r\n"
                                  "Areal i bjelke          Asx = 157\r\n"
                                  "Antall snitt i bjelke   Nsx =2\r\n"
                                  "Utnyttelsesgrad         usx = 0.61\r\n"
                                  "Senteravstand i bjelke  c-c =150\r\n"
                                  " \r\n"
                                  "Areal i søyle           Asy =236\r\n"
                                  "Antall snitt i søyle    Nsy =3\r\n"
                                  "Senteravstand i søyle   c-c =100\r\n"
                                  "Utnyttelsesgrad         usy = 0.42\r\n";
    const char* const subsidiary = " \r\n"
                                   "Antall snitt subs.       Ns =4\r\n"
                                   "Senteravstand i subs.   c-c =80\r\n"
                                   "Utnyttelsesgrad         usy = 0.33\r\n";
    // Cases 0 and 3 print the diagonal bars. Case 4 prints the subsidiary stirrups instead, but
    // only if there are any, which the row with the count 0 checks. Cases 5 and 6 print neither,
    // although a count of 4 is stored for them.
    const struct {
        int signCase;
        int subsidiaryCount;
        bool diagonal;
        bool subsidiary;
    } cases[] = {
        {0, 4, true, false}, {3, 4, true, false}, {4, 4, false, true},
        {4, 0, false, false}, {5, 4, false, false}, {6, 4, false, false},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillFrameCorner(doc, c.signCase);
        // Overrides the 4 that FillFrameCorner stores, so that case 4 can also be tried without
        // subsidiary stirrups.
        doc.GetRammeRes()->Itres.NsSubsY = c.subsidiaryCount;
        doc.MarkResultsCurrent();
        CString text;
        doc.ReinforcementTables(text);
        // The optional blocks sit at the end of their own table, before the blank line that closes
        // it. The blank line is there with or without them.
        const CString expected = CString(primary) + (c.diagonal ? diagonal : "") + " \r\n" + secondary +
                                 (c.subsidiary ? subsidiary : "") + " \r\n";
        EXPECT_STREQ(text, expected) << c.signCase << " " << c.subsidiaryCount;
    }
}

TEST(ReportTables, FrameCornerConcreteTableConvertsStressesAndForces)
{
    CDiskDoc doc;
    // Sign case 2 has diagonal bars, so the table ends with their force; this line is absent for
    // case 4 further down.
    FillFrameCorner(doc, 2);
    doc.MarkResultsCurrent();
    const CString head = "Fagverksmodell (kN, mm, MPa):\r\n"
                         "Overdekning                 c = 25\r\n"
                         "\r\n"
                         "Maks zavudaspenning        Sc = 14.25\r\n"
                         "Utnyttelsesgrad            uc = 0.81\r\n"
                         "Dim. kraft i x-arm.      Fsdx = 361.92\r\n"
                         "Dim. kraft i y-arm.      Fsdy = 158.34\r\n"
                         "Kraft i skjær arm.       Fsvx = 50.00\r\n"
                         "Kraft i skjær arm.       Fsvy = 60.00\r\n";
    CString text;
    doc.ConcreteTable(text);
    EXPECT_STREQ(text, head + "Kraft i diagonal arm.    F45  = 67.86\r\n");
    // The sign case is a result and not input, so changing it after the mark leaves the results
    // current and the numbers are still printed.
    doc.GetRammeRes()->SignCase = 4;
    text.Empty();
    doc.ConcreteTable(text);
    EXPECT_STREQ(text, head);
}

// A node over its strength (uc above 1) is marked under its utilisation,
// in the corbel's table as in the frame corner's, and the frame corner's
// bars are marked at the head of the primary reinforcement.
TEST(ReportTables, ANodeOverItsStrengthIsMarked)
{
    const CString mark = "Utnyttelsesgrad            uc = 1.08\r\nNB! uc > 1: Trykkbrudd i zavuda!\r\n";
    // The limit itself is allowed: at exactly 1.0 no mark appears, at 1.08 it does. Both values go
    // through the same checks, with over as the expected outcome.
    for (const double uc : {1.0, 1.08}) {
        const bool over = uc > 1;
        CDiskDoc corbel;
        FillCorbel(corbel);
        corbel.GetKonsRes()->uc = uc;
        corbel.MarkResultsCurrent();
        CString text;
        corbel.ConcreteTable(text);
        EXPECT_EQ(text.Find(mark) >= 0, over) << text;
        // The bare NB! is looked for as well, so at 1.0 a warning in any other wording would also
        // fail.
        EXPECT_EQ(text.Find("NB!") >= 0, over) << text;

        CDiskDoc frame;
        // Sign case 4 leaves out the diagonal force, which has no part in this check.
        FillFrameCorner(frame, 4);
        frame.GetRammeRes()->Itres.ColumnValues[CItres::kuc] = uc;
        frame.MarkResultsCurrent();
        text.Empty();
        frame.ConcreteTable(text);
        EXPECT_EQ(text.Find(mark) >= 0, over) << text;
        EXPECT_EQ(text.Find("NB!") >= 0, over) << text;
        // The checks below ask for a match at position 0, so the concrete table must be gone from
        // the text first.
        text.Empty();
        frame.PrimaryReinforcementTable(text);
        const CString head = "Primærarmering (kN, MPa, mm)\r\n";
        // The warning stands between the heading and the first data line. Either this text or the
        // one without the warning opens the table, and the two checks together tell which.
        EXPECT_EQ(text.Find(head + "NB! Trykkbrudd i rammeknuten: uc = 1.08 > 1\r\nDiameter") == 0, over) << text;
        EXPECT_EQ(text.Find(head + "Diameter") == 0, !over) << text;
    }
}

TEST(ReportTables, ReportPagesEmptyTheirTextsFirst)
{
    CDiskDoc doc;
    FillCorbel(doc);
    // Each text starts with a leftover that must be gone afterwards. Here the page methods differ
    // from the table methods, which append.
    CString texts[6] = {"x", "x", "x", "x", "x", "x"};
    doc.ReportPage1Tables(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
    CString expected[6];
    // The pages are compared with the output of the table methods themselves, so the test covers
    // which table goes into which text and not the wording. expected[5] is never filled: the sixth
    // text of page 1 must come back empty.
    doc.MaterialTable(expected[0]);
    doc.GeometryTable(expected[1]);
    doc.LoadTable(expected[2]);
    doc.PrimaryReinforcementTable(expected[3]);
    doc.SecondaryReinforcementTable(expected[4]);
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(texts[i], expected[i]) << i;
    CString second = "x", concrete = "x";
    // Page 2 repeats the secondary reinforcement of page 1 and adds the concrete table.
    doc.ReportPage2Tables(second, concrete);
    EXPECT_STREQ(second, expected[4]);
    CString expectedConcrete;
    doc.ConcreteTable(expectedConcrete);
    EXPECT_STREQ(concrete, expectedConcrete);
    // For a type that is neither corbel nor frame corner the primary table still writes its
    // heading, but nothing after it.
    doc.m_nElementType = 0;
    CString primary;
    doc.PrimaryReinforcementTable(primary);
    EXPECT_STREQ(primary, "Primærarmering (kN, MPa, mm)\r\n");
}

// The design keeps the mandrel of the bend down into the column in Do and
// that of the bends across the width at the support in Ds (0 for an end
// plate); S-hoops have no column bend (Do 0). The table shows each bend's
// own diameter, none of them 0.
TEST(ReportTables, DesignedCorbelShowsTheMandrelOfEachBend)
{
    for (int anchorage = 1; anchorage <= 4; ++anchorage) {
        SCOPED_TRACE(anchorage);
        CDiskDoc doc;
        MakeCorbel(doc);
        // The anchorage has to be chosen before the design, which works out the bends for it.
        doc.GetOptions().AnchorageType = anchorage;
        DesignCorbel(doc);
        const CKonsRes& r = *doc.GetKonsRes();
        // Without a proposal there are no bars to bend, and the diameter checks below would say
        // nothing.
        ASSERT_GT(r.LayerCount, 0);
        // The field behind the column line depends on the anchorage: Ds for S-hoops, type 4, and
        // Do for the others.
        const double column = anchorage == 4 ? r.Ds : r.Do;
        EXPECT_GT(column, 0);
        CString text;
        doc.PrimaryReinforcementTable(text);
        CString line;
        // The printed symbol is Ds although the value usually comes from Do; the report's symbols
        // are crossed against the field names.
        line.Format("Dordiameter ved søyle      Ds = %.0f\r\n", column);
        EXPECT_NE(text.Find(line), -1) << text.c_str();
        // Type 3 is the end plate, which has no bend at the support and so no such line to look
        // for.
        if (anchorage != 3) {
            EXPECT_GT(r.Ds, 0);
            line.Format("Dordiameter ved opplegg    Do = %.0f\r\n", r.Ds);
            EXPECT_NE(text.Find(line), -1) << text.c_str();
        }
    }
}

// Results that are not those of the input never reach a table: the result
// tables say so and the result values of the load table are dashes.
TEST(ReportTables, WithoutResultsOfItsInputNoTableShowsAResultNumber)
{
    CDiskDoc corbel;
    FillCorbel(corbel);
    corbel.MarkResultsCurrent();
    // The results are left as they were. One changed input value is enough to make them outdated,
    // and the tables have to notice that without being told.
    corbel.GetKonsDoc()->F = 400; // changed after the calculation
    EXPECT_STREQ(Table(corbel, &CDiskDoc::PrimaryReinforcementTable),
                 "before\r\nPrimærarmering (kN, MPa, mm)\r\nIkke beregnet.\r\n \r\n");
    EXPECT_STREQ(Table(corbel, &CDiskDoc::SecondaryReinforcementTable),
                 "before\r\nSekundærarmering (kN, MPa, mm)\r\nIkke beregnet.\r\n \r\n");
    EXPECT_STREQ(Table(corbel, &CDiskDoc::ConcreteTable), "before\r\nZavuda (kN, mm)\r\nIkke beregnet.\r\n");
    // The load table is not replaced as a whole, since its loads are input and still hold; only
    // the result in it turns into a dash.
    EXPECT_NE(Table(corbel, &CDiskDoc::LoadTable).Find("Eksentrisitetsfaktor       psi= -\r\n"), -1);

    CDiskDoc frame;
    FillFrameCorner(frame, 0); // filled, never calculated
    CString loads;
    frame.LoadTable(loads);
    // The input moment is printed even though nothing has been calculated.
    EXPECT_NE(loads.Find("Moment                   M1 = 220.00\r\n"), -1) << loads.c_str();
    // These are the six section forces, which FillFrameCorner did fill in. They must still be
    // dashes, because MarkResultsCurrent was not called.
    for (const char* label : {"M(x)", "V(x)", "N(x)", "M(y)", "V(y)", "N(y)"})
        EXPECT_NE(loads.Find(CString(label) + " = -\r\n"), -1) << label;
    EXPECT_STREQ(Table(frame, &CDiskDoc::ConcreteTable),
                 "before\r\nFagverksmodell (kN, mm, MPa):\r\nIkke beregnet.\r\n");
    CString tables;
    // Both reinforcement tables keep their headings and closing blank lines, so the layout of the
    // report stays the same without results.
    frame.ReinforcementTables(tables);
    EXPECT_STREQ(tables, "Primærarmering (kN, MPa, mm)\r\nIkke beregnet.\r\n \r\n"
                         "Sekundærarmering (kN, MPa, mm)\r\nIkke beregnet.\r\n \r\n");
}
