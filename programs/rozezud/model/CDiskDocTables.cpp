// The report tables of a rozezud document: every line a label padded to line
// up the "=" signs in a fixed-pitch font, then the value.
#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/NumberText.h"

#include <algorithm>

namespace {

const char* const kEnd = "\r\n";

// Like the other helpers and the table methods below, this appends to the text and never clears
// it. That lets several tables be chained in one string, and it leaves emptying a reused string to
// the caller.
void Line(CString& text, LPCTSTR line)
{
    text += line;
    text += kEnd;
}

// The label brings its own padding and "=" sign, and the number follows it directly. A unit has to
// bring its own leading space, as " Mpa" does; without one the line ends after the number.
void Value(CString& text, LPCTSTR label, double value, int decimals, LPCTSTR unit = "")
{
    text += label;
    text += DoubleToText(value, decimals);
    text += unit;
    text += kEnd;
}

void Count(CString& text, LPCTSTR label, int value)
{
    text += label;
    text += IntToText(value);
    text += kEnd;
}

void EmptyLine(CString& text) { text += kEnd; }
// Unlike EmptyLine, this leaves one blank character on the line, so the two give different text
// although both look empty in print.
void SpaceLine(CString& text) { Line(text, " "); }

// What a result table holds in place of its numbers while the document has
// no results of its input.
const char* const kNotCalculated = "Ikke beregnet.";

// A result value, or a dash while there are no results.
void Result(CString& text, LPCTSTR label, double value, int decimals, bool calculated)
{
    // The caller has already read the value when this test is made, so the result record must
    // exist even while there are no results. The label is made a CString first because two plain C
    // strings cannot be joined with +.
    if (calculated)
        Value(text, label, value, decimals);
    else
        Line(text, CString(label) + "-");
}

// Sign cases 0 to 3 have diagonal bars; 4 and negative values do not. The primary table and the
// concrete table both ask here, so the rows for the bars and the row for their force appear
// together or not at all.
bool HasDiagonal(int signCase) { return signCase >= 0 && signCase <= 3; }

// The utilisation of the concrete of a node: over 1 the node is over its
// strength, and the line under it says so, so that no printed report
// reads as a design that holds.
void NodeUtilisationLines(CString& text, double uc)
{
    // The test below uses the full value and not the printed one: a uc of 1.004 can read as 1.00
    // here and still bring the warning, while exactly 1 brings none.
    Value(text, "Utnyttelsesgrad            uc = ", uc, 2);
    if (uc > 1)
        Line(text, "NB! uc > 1: Trykkbrudd i zavuda!");
}

} // namespace

void CDiskDoc::GeometryTable(CString& text) const
{
    // Only input is read here, so this table is complete before any calculation. Each branch uses
    // the document of its own element type, and any other type leaves the text as it was.
    if (m_nElementType == ELEMENT_CORBEL) {
        const CKonsDoc& k = *m_pKonsDoc;
        Line(text, "Geometridata (mm)");
        EmptyLine(text);
        Value(text, "Rozezudhøyde (innspenning) h  = ", k.h, 0);
        Value(text, "Høyde Rozezudnese          h1 = ", k.h1, 0);
        Value(text, "Rozezuddybde               l  = ", k.l, 0);
        Value(text, "Rozezudbredde              b  = ", k.b, 0);
        Value(text, "Dybde lastflate            l1 = ", k.l1, 0);
        Value(text, "Bredde lastflate           l2 = ", k.l2, 0);
        Value(text, "Tykkelse lastflate         t  = ", k.t, 0);
        Value(text, "Søyle-/veggtykkelse        ls = ", k.ls, 0);
    } else if (m_nElementType == ELEMENT_FRAME_CORNER) {
        const CRammeDoc& r = *m_pRammeDoc;
        Line(text, "Geometridata (mm)");
        EmptyLine(text);
        Value(text, "Høyde bjelke              hx  = ", r.hx, 0);
        Value(text, "Høyde søyle               hy  = ", r.hy, 0);
        Value(text, "Bredde                    b   = ", r.b, 0);
    }
}

void CDiskDoc::MaterialTable(CString& text) const
{
    // Other element types get no material lines at all, not even the heading.
    if (m_nElementType != ELEMENT_CORBEL && m_nElementType != ELEMENT_FRAME_CORNER)
        return;
    const CCmat& c = m_Material.Cmat;
    const CRmat& r = m_Material.Rmat;
    Line(text, "Materialdata");
    // Only the letter before the class number depends on the standard chosen; the number comes
    // from the same field either way.
    Count(text, m_bNS3473 ? "Zavudaklasse      C" : "Zavudaklasse      K", c.Class);
    Value(text, "Trykkfasthet      fcn ", c.fcn, 2, " Mpa");
    Value(text, "Strekkfasthet     ftn ", c.ftn, 2, " Mpa");
    Value(text, "Materialfaktor    Gmc ", c.gc, 2);
    Value(text, "Sikkerhetsklasse  gn  ", m_Material.Gn, 2);
    EmptyLine(text);
    // The label is added without a line end because Line puts the name after it and closes the
    // line. Using Line for both would split them over two lines.
    text += "Armeringssklasse  ";
    Line(text, r.Name);
    Value(text, "Flytespenning     fsy ", r.fsy, 2, " Mpa");
    Value(text, "Materialfaktor    Gms ", r.gs, 2);
    // The strain is stored as a plain ratio and printed in steps of 0.1%: 0.01 becomes 1000 * 0.01
    // = 10.00, which is 1%.
    Value(text, "Max tøyning       epm ", 1000 * r.epm, 2, " 0.1%");
}

void CDiskDoc::LoadTable(CString& text) const
{
    if (m_nElementType == ELEMENT_CORBEL) {
        const CKonsDoc& k = *m_pKonsDoc;
        Line(text, "Belastning (kN, mm)");
        EmptyLine(text);
        Value(text, "Vertikallast               F  = ", k.F, 2);
        Value(text, "Horisontallast             H  = ", k.H, 2);
        // The factor is a result standing among input values, so it alone turns into a dash
        // without results; the loads and distances around it are still printed.
        Result(text, "Eksentrisitetsfaktor       psi= ", m_pKonsRes->psi, 2, HasResults());
        Value(text, "Eksentrisitet              e  = ", k.e, 2);
        Value(text, "Avstand angrepspunkt       a  = ", k.a, 2);
        Line(text, "Bruksgrenselast");
        Value(text, "Vertikallast               Fb = ", k.Fb, 2);
        Value(text, "Horisontallast             Hb = ", k.Hb, 2);
    } else if (m_nElementType == ELEMENT_FRAME_CORNER) {
        const CRammeDoc& r = *m_pRammeDoc;
        const CItres& i = m_pRammeRes->Itres;
        // Asked once and used for the six section forces below. M1, V1 and N1 are input and do not
        // depend on it.
        const bool calculated = HasResults();
        Line(text, "Belastning (kN, mm)");
        EmptyLine(text);
        Value(text, "Moment                   M1 = ", r.M1, 2);
        Value(text, "Skjærkraft               V1 = ", r.V1, 2);
        Value(text, "Normalkraft              N1 = ", r.N1, 2);
        Result(text, "Moment i bjelke        M(x) = ", i.BeamValues[CItres::kMxSec], 2, calculated);
        Result(text, "Skjærkraft i bjelke    V(x) = ", i.BeamValues[CItres::kVxSec], 2, calculated);
        Result(text, "Normalkraft i bjelke   N(x) = ", i.BeamValues[CItres::kNxSec], 2, calculated);
        Result(text, "Moment i søyle         M(y) = ", i.ColumnValues[CItres::kMySec], 2, calculated);
        Result(text, "Skjærkraft i søyle     V(y) = ", i.ColumnValues[CItres::kVySec], 2, calculated);
        Result(text, "Normalkraft i søyle    N(y) = ", i.ColumnValues[CItres::kNySec], 2, calculated);
    }
}

namespace {

void CorbelResultLines(CString& text, const CKonsRes& res)
{
    Value(text, "Effektiv høyde             d  = ", res.d, 0);
    Value(text, "Strekkraft                 T  = ", res.T, 2);
    Value(text, "Strekkspenning             sp = ", res.sp, 2);
    Value(text, "Nødvendig armeringsareal   As = ", res.AsReq, 0);
    Value(text, "Utnyttelsesgrad            up = ", res.up, 2);
}

void CorbelLayerRows(CString& text, const CKonsRes& res, int diameter)
{
    // The heading is written even when there are no layers, in which case no rows follow it.
    Line(text, "Lag ant.snitt diam.");
    // The limit keeps the loop inside BarsInLayer, which has kMaxLayers places. Rows are numbered
    // from 1 but the array from 0, so row 2 shows BarsInLayer[1].
    const int layers = std::min(res.LayerCount, CKonsRes::kMaxLayers);
    for (int i = 1; i <= layers; ++i)
        Line(text, " " + IntToText(i) + "     " + IntToText(res.BarsInLayer[i - 1]) + "       " +
                       IntToText(diameter));
}

void CorbelAnchorageLines(CString& text, const CKonsRes& res, int anchorage)
{
    static const char* const kTypeLines[] = {"Forankringstype            Sløyfe", "Forankringstype            Bøyle",
                                             "Forankringstype            Plate", "Forankringstype            S-bøyle"};
    // The type is numbered from 1 and the names from 0, so type 3 picks kTypeLines[2], the plate.
    // A type outside 1 to 4 gets neither a name nor a length, but still reaches the bend diameters
    // below.
    if (anchorage >= 1 && anchorage <= 4) {
        Line(text, kTypeLines[anchorage - 1]);
        // S-hoops show the pressure needed in the column or wall where the other types show an
        // anchorage length.
        if (anchorage == 4)
            Value(text, "Nødv. trykk i søyle/vegg      = ", res.ColumnPressure, 2);
        else
            Value(text, "Forankringslengde          lf = ", res.AnchorLength, 0);
    }
    if (anchorage == 4) {
        // S-hoops have no bend down into the column: both lines show the
        // bends across the width.
        Value(text, "Dordiameter ved søyle      Ds = ", res.SupportBendDiameter(), 0);
        Value(text, "Dordiameter ved opplegg    Do = ", res.SupportBendDiameter(), 0);
        return;
    }
    Value(text, "Dordiameter ved søyle      Ds = ", res.ColumnBendDiameter(), 0);
    // With an end plate, type 3, the line for the bend at the bearing is left out.
    if (anchorage != 3)
        Value(text, "Dordiameter ved opplegg    Do = ", res.SupportBendDiameter(), 0);
}

void FramePrimaryTable(CString& text, const CItres& i, int signCase, int diameter)
{
    // The array names do not tell which side a value belongs to. The beam's area Ax lies in
    // NodeValues, the column's area Ay in BeamValues, and the bar spacings of both sides in
    // ColumnValues, so go by the enum of the place and not by the array.
    const double fsd = i.NodeValues[CItres::kfydMPa];
    const double upx = i.BeamValues[CItres::kSx];
    const double upy = i.ColumnValues[CItres::kSy];
    Value(text, "Diameter                d   = ", diameter, 0);
    Value(text, "Dordiamter              D   = ", i.ColumnValues[CItres::kD], 0);
    SpaceLine(text);
    Value(text, "Forankringslengde       lx  = ", i.BeamValues[CItres::klx], 0);
    Value(text, "Areal i bjelke          Ax  = ", i.NodeValues[CItres::kAx], 0);
    Count(text, "Antall snitt i bjelke   Nx  = ", i.Nx);
    Value(text, "Senteravstand i bjelke  c-c = ", i.ColumnValues[CItres::kccx], 0);
    // The stress is not stored but worked back from the utilisation: with fsd = 400 MPa and upx =
    // 0.80 the line shows 320. The column and diagonal stresses below are found the same way.
    Value(text, "Spenning i bjelke       Sx  = ", upx * fsd, 0);
    Value(text, "Utnyttelsesgrad         upx = ", upx, 2);
    SpaceLine(text);
    Value(text, "Forankringslengde       ly  = ", i.ColumnValues[CItres::kly], 0);
    Value(text, "Areal i søyle           Ay  = ", i.BeamValues[CItres::kAy], 0);
    Count(text, "Antall snitt i søyle    Ny  = ", i.Ny);
    Value(text, "Senteravstand i søyle   c-c = ", i.ColumnValues[CItres::kccy], 0);
    Value(text, "Spenning i søyle        Sy  = ", upy * fsd, 0);
    Value(text, "Utnyttelsesgrad         upy = ", upy, 2);
    if (HasDiagonal(signCase)) {
        const double ups = i.BeamValues[CItres::kSs];
        SpaceLine(text);
        Value(text, "Forankringsl. skråarm.  ls  = ", i.BeamValues[CItres::kls], 0);
        Value(text, "Areal i skråarmering    As  = ", i.As45, 0);
        Count(text, "Antall snitt i skråarm. Ns  = ", i.Ns45);
        Value(text, "Senteravst. i skråarm.  c-c = ", i.ColumnValues[CItres::kcc45], 0);
        Value(text, "Spenning i skråarm      Ss  = ", ups * fsd, 0);
        Value(text, "Utnyttelsesgrad         ups = ", ups, 2);
    }
    SpaceLine(text);
}

} // namespace

void CDiskDoc::PrimaryReinforcementTable(CString& text) const
{
    Line(text, "Primærarmering (kN, MPa, mm)");
    // This must come before the result records are read for their numbers. Element types other
    // than these two pass it without results and leave further down with just the heading written.
    if ((m_nElementType == ELEMENT_CORBEL || m_nElementType == ELEMENT_FRAME_CORNER) && !HasResults()) {
        Line(text, kNotCalculated);
        SpaceLine(text);
        return;
    }
    if (m_nElementType == ELEMENT_FRAME_CORNER) {
        // The bars of a node over its strength are no proposal to build.
        const double uc = m_pRammeRes->Itres.ColumnValues[CItres::kuc];
        // The warning stands ahead of the bars so that it is read first; the table itself is still
        // printed in full.
        if (uc > 1)
            Line(text, "NB! Trykkbrudd i rammeknuten: uc = " + DoubleToText(uc, 2) + " > 1");
        // The diameter comes from the options and the areas and counts from the result record, so
        // the rows fit together only while the results belong to the current options.
        FramePrimaryTable(text, m_pRammeRes->Itres, m_pRammeRes->SignCase, m_Options.PrimaryDiameter);
        return;
    }
    if (m_nElementType != ELEMENT_CORBEL)
        return;
    const CKonsRes& res = *m_pKonsRes;
    // The theoretical solution leaves out the anchorage type and bend diameters. The layer rows
    // and the stress check after the branches are shared by both forms.
    if (m_bTheoretical) {
        Line(text, "Teoretisk løsning");
        CorbelResultLines(text, res);
        SpaceLine(text);
        Line(text, "Nødvendig primærarmering:");
        Value(text, "Total armeringsareal       As = ", res.AsTot, 0);
    } else {
        CorbelAnchorageLines(text, res, m_Options.AnchorageType);
        CorbelResultLines(text, res);
        SpaceLine(text);
        Line(text, "Forslag primærarmering:");
        Value(text, "Totalt armeringsareal      As = ", res.AsTot, 0);
    }
    CorbelLayerRows(text, res, m_Options.PrimaryDiameter);
    if (m_bCrackCheck) {
        SpaceLine(text);
        Line(text, "Spenningskontroll bruksgrense");
        Value(text, "Tillatt spenning         spbt = ", res.spbt, 2);
        Value(text, "Opptredende spenning     spb  = ", res.spb, 2);
        Value(text, "Utnyttelsesgrad          upb  = ", res.upb, 2);
    }
}

void CDiskDoc::SecondaryReinforcementTable(CString& text) const
{
    // The heading is repeated in each branch, so that an element type with no table here adds
    // nothing to the text.
    if ((m_nElementType == ELEMENT_CORBEL || m_nElementType == ELEMENT_FRAME_CORNER) && !HasResults()) {
        Line(text, "Sekundærarmering (kN, MPa, mm)");
        Line(text, kNotCalculated);
        SpaceLine(text);
        return;
    }
    if (m_nElementType == ELEMENT_CORBEL) {
        const CKonsRes& res = *m_pKonsRes;
        Line(text, "Sekundærarmering (kN, MPa, mm)");
        EmptyLine(text);
        Value(text, "Strekkraft                 Ts = ", res.Ts, 2);
        Value(text, "Strekkspenning             ss = ", res.ss, 2);
        Value(text, "Nødvendig armeringsareal   As = ", res.AsSecReq, 0);
        Value(text, "Utnyttelsesgrad            us = ", res.us, 2);
        SpaceLine(text);
        Line(text, "Forslag sekundærarmering:");
        Value(text, "Totalt armeringsareal      As = ", res.AsSecTot, 0);
        Value(text, "Senteravstand             c-c = ", res.SecSpacing, 0);
        Line(text, "Ant.bøyler ant.snitt pr.lag diam.");
        // Two legs make one stirrup; one leg or none still counts as one.
        const int perLayer = std::max(res.StirrupLegs / 2, 1);
        // The first number is single stirrups, not layers: 5 layers with 4 legs each have 4 / 2 =
        // 2 stirrups per layer and print 10. With 3 legs the whole-number division gives 1, and
        // the row prints 5.
        Line(text, "   " + IntToText(res.Stirrups * perLayer) + "              " + IntToText(res.StirrupLegs) +
                       "          " + IntToText(m_Options.SecondaryDiameter));
        for (int i = 0; i < 5; ++i)
            SpaceLine(text);
    } else if (m_nElementType == ELEMENT_FRAME_CORNER) {
        const CItres& i = m_pRammeRes->Itres;
        Line(text, "Sekundærarmering (kN, MPa, mm)");
        Value(text, "Diameter                  d = ", m_Options.SecondaryDiameter, 0);
        Value(text, "Areal i bjelke          Asx = ", i.Asx, 0);
        Count(text, "Antall snitt i bjelke   Nsx =", i.Nsx);
        Value(text, "Utnyttelsesgrad         usx = ", i.BeamValues[CItres::kusx], 2);
        Value(text, "Senteravstand i bjelke  c-c =", i.ColumnValues[CItres::kccsx], 0);
        SpaceLine(text);
        Value(text, "Areal i søyle           Asy =", i.Asy, 0);
        Count(text, "Antall snitt i søyle    Nsy =", i.Nsy);
        Value(text, "Senteravstand i søyle   c-c =", i.ColumnValues[CItres::kccsy], 0);
        Value(text, "Utnyttelsesgrad         usy = ", i.ColumnValues[CItres::kusy], 2);
        // The larger value of the two sides is taken separately for count, spacing and
        // utilisation, so the three printed numbers need not come from the same side.
        const int subsidiary = std::max(i.NsSubsX, i.NsSubsY);
        // Case 4 lies outside HasDiagonal, so a report with these subsidiary rows has no rows for
        // diagonal bars. A count of zero on both sides drops the block.
        if (m_pRammeRes->SignCase == 4 && subsidiary > 0) {
            SpaceLine(text);
            Count(text, "Antall snitt subs.       Ns =", subsidiary);
            Value(text, "Senteravstand i subs.   c-c =",
                  std::max(i.ColumnValues[CItres::kccSubsX], i.ColumnValues[CItres::kccSubsY]), 0);
            Value(text, "Utnyttelsesgrad         usy = ",
                  std::max(i.BeamValues[CItres::kusSubsX], i.ColumnValues[CItres::kusSubsY]), 2);
        }
        SpaceLine(text);
    }
}

void CDiskDoc::ReinforcementTables(CString& text) const
{
    // Both tables go into the same text, the primary one first, and whatever the text held before
    // stays in front.
    PrimaryReinforcementTable(text);
    SecondaryReinforcementTable(text);
}

void CDiskDoc::ConcreteTable(CString& text) const
{
    // The heading has to match the one the calculated table starts with, and that differs between
    // the two element types.
    if ((m_nElementType == ELEMENT_CORBEL || m_nElementType == ELEMENT_FRAME_CORNER) && !HasResults()) {
        Line(text, m_nElementType == ELEMENT_CORBEL ? "Zavuda (kN, mm)" : "Fagverksmodell (kN, mm, MPa):");
        Line(text, kNotCalculated);
        return;
    }
    if (m_nElementType == ELEMENT_CORBEL) {
        const CKonsRes& res = *m_pKonsRes;
        Line(text, "Zavuda (kN, mm)");
        Value(text, "Overdekning                 c = ", m_Options.Cover, 0);
        Line(text, "Fagverksmodell:");
        EmptyLine(text);
        Value(text, "Trykkraft                   C = ", res.C, 2);
        Value(text, "Kraft i trykkstreber        D = ", res.D, 2);
        Value(text, "Tykkelse trykkstreber      c3 = ", res.c3, 0);
        Value(text, "Horisontalmål              a1 = ", res.a1, 0);
        Value(text, "Vertikalmål                 z = ", res.z, 0);
        // The label is too long for one line and is split in two; the number follows the second
        // half. The pressure under the load plate is handled likewise.
        Line(text, "Vinkel mellom strekkraft ");
        Value(text, "og trykkstreber         theta = ", res.theta, 2);
        Line(text, "Trykkspenning i zavudaen ");
        Value(text, "under lastflaten           sc = ", res.sc, 2);
        NodeUtilisationLines(text, res.uc);
    } else if (m_nElementType == ELEMENT_FRAME_CORNER) {
        const CItres& i = m_pRammeRes->Itres;
        // The node's stresses are kept in N/m2 and its forces in N.
        const double stress = std::max(i.NodeValues[CItres::kSc], i.NodeValues[CItres::kNodeStressX]);
        Line(text, "Fagverksmodell (kN, mm, MPa):");
        Value(text, "Overdekning                 c = ", m_Options.Cover, 0);
        EmptyLine(text);
        // From N/m2 to MPa: 15000000 * 0.000001 prints as 15.00. The forces below go from N to kN
        // in the same manner, 125000 * 0.001 giving 125.00.
        Value(text, "Maks zavudaspenning        Sc = ", stress * 0.000001, 2);
        NodeUtilisationLines(text, i.ColumnValues[CItres::kuc]);
        Value(text, "Dim. kraft i x-arm.      Fsdx = ", i.NodeValues[CItres::kFsdx] * 0.001, 2);
        Value(text, "Dim. kraft i y-arm.      Fsdy = ", i.BeamValues[CItres::kFsdy] * 0.001, 2);
        Value(text, "Kraft i skjær arm.       Fsvx = ", i.NodeValues[CItres::kFsvx] * 0.001, 2);
        Value(text, "Kraft i skjær arm.       Fsvy = ", i.BeamValues[CItres::kFsvy] * 0.001, 2);
        if (HasDiagonal(m_pRammeRes->SignCase))
            Value(text, "Kraft i diagonal arm.    F45  = ", i.NodeValues[CItres::kF45] * 0.001, 2);
    }
}

void CDiskDoc::ReportPage1Tables(CString& material, CString& geometry, CString& loads, CString& primary,
                                 CString& secondary, CString& sixth) const
{
    // The tables append, so strings used for an earlier report must be emptied first or they would
    // hold both. The sixth text is emptied too but gets no table, so it comes back empty.
    for (CString* text : {&material, &geometry, &loads, &primary, &secondary, &sixth})
        text->Empty();
    MaterialTable(material);
    GeometryTable(geometry);
    LoadTable(loads);
    PrimaryReinforcementTable(primary);
    SecondaryReinforcementTable(secondary);
}

void CDiskDoc::ReportPage2Tables(CString& secondary, CString& concrete) const
{
    // The secondary table is on both pages and is built anew here, so this page does not depend on
    // the first one having been made.
    secondary.Empty();
    concrete.Empty();
    SecondaryReinforcementTable(secondary);
    ConcreteTable(concrete);
}
