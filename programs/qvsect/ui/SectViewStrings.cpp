// The texts of the section program's views: the information texts of the
// forms, the descriptions (with their symbols two ids above and units three
// above) of the general reinforcement data, the descriptions and heads of
// the grids' columns, the labels of the material's edition controls, and
// the texts of the project tree.
#include "programs/qvsect/ui/SectViewStrings.h"

#include "framework/ui/FrameworkUiStrings.h"
#include "platform/base/StringTable.h"
#include "programs/qvsect/model/SectStrings.h"

namespace {

// In the regular blocks descriptions are four ids apart: 1600 is a description, 1602 its symbol,
// 1603 its unit, and 1604 the next description. Grid columns have the unit inside the head, so
// 1316 is followed by 1318 "Mf (kNm)" alone. The result views compute some ids instead of naming
// them, for instance 1524 + 4 * i, so entries in the N-M and stiffness blocks cannot be renumbered
// or reordered by themselves. Several texts serve two grids: 1320 and 1344 to 1354 appear for both
// beams and columns, and 1456 and 1480 to 1490 in both crack grids.
const StringTableEntry kViewStrings[] = {
    // The information texts.
    {1649, "\tGenerelle armeringsdata\n\nNår du beregner nødvendig armering blir disse verdiene benyttet for å velge "
           "diameter og overdekning."},
    {1650, "\tMaterialdata\n\nDu kan skrive over beregnete materialdata, men programmet beregner dem påny hvis du "
           "endrer forutsetningene."},
    {1651, "\tGeometri\n\nEffektiv tverrsnittstykkelse (h0) kan skrives over, men blir beregnet påny når du endrer "
           "geometrien."},
    {1652, "\tArmering\n\nHvis du beregner nødvendig armering blir data i dette vinduet skrevet over av programmet."},
    {1653, "\tBeregnet minimumsarmering\n\nBeregningen tar hensyn til både minste armeringsmengde og minste "
           "senteravstand resp. antall."},
    {1654, "\tKapasitetskontroll i bruddgrense\n\nSe opp med fortegn! Positivt moment gir strekk i underkant. "},
    {1655, "\tKapasitetskontroll i bruddgrense\n\nSe opp med fortegn! Positiv normalkraft er lik strekk. Positivt "
           "moment gir strekk i høyre side."},
    {1656, "\tRisskontroll i bruksgrense\n\nSe opp med fortegn! Positivt moment gir strekk i underkant. "},
    {1657, "\tRisskontroll i bruksgrense\n\nSe opp med fortegn! Positiv normalkraft er lik strekk. Positivt moment "
           "gir strekk i høyre side."},
    {1658, "\tNM_diagram for søyle\n\nPositiv normalkraft er lik strekk. Positivt moment gir strekk i høyre side."},
    {1659, "\tSøylestivheter\n\nStivheter i stadium 2 ved forskjellige kombinasjoner av normalkraft og moment."},
    {1660, "\tTorsjon for bjelke\n\nBeregnete armeringsmengder kommer i tillegg til nødvendig armering for moment og "
           "skjærkraft."},

    // The general reinforcement data.
    {1600, "Diameter for underkantarmering."},
    {1602, "ØU"},
    {1603, "mm"},
    {1604, "Diameter for overkantarmering."},
    {1606, "ØO"},
    {1607, "mm"},
    {1608, "Diameter for armering på venstre side."},
    {1610, "ØV"},
    {1611, "mm"},
    {1612, "Diameter for armering på høyre side."},
    {1614, "ØH"},
    {1615, "mm"},
    {1616, "Bøylediameter."},
    {1618, "Øb"},
    {1619, "mm"},
    {1620, "Overdekning for underkantarmering."},
    {1622, "CU"},
    {1623, "mm"},
    {1624, "Overdekning for overkantarmering."},
    {1626, "CO"},
    {1627, "mm"},
    {1628, "Overdekning for armering på venstre side."},
    {1630, "CV"},
    {1631, "mm"},
    {1632, "Overdekning for armering på høyre side."},
    {1634, "CH"},
    {1635, "mm"},
    {1636, "Overdekning på sider."},
    {1638, "CV"},
    {1639, "mm"},
    {1640, "Diameter for armering"},
    {1642, "Ø"},
    {1643, "mm"},
    {1644, "Overdekning for armering"},
    {1646, "C"},
    {1647, "mm"},
    // The T-beam's flange.
    {1900, "Diameter for flensarmering"},
    {1902, "ØF"},
    {1903, "mm"},
    {1904, "Overdekning for flensarmering"},
    {1906, "CF"},
    {1907, "mm"},
    {1908, "Skal overkantarmering sprees i overflensen?"},
    {1910, "Spre OK-arm?"},
    {1912, "Skal det legges langsgående fordelingsarmering i flensen?"},
    {1914, "Flensarmering?"},
    {1916, "Skal zavuda og armering i flensen tas med i risskontrollen?"},
    {1918, "Flens ved riss?"},
    // The material's labels of the two editions.
    {2071, "C:"},
    {2072, "Miljø:"},
    {2073, "Levetid"},
    {2074, "B:"},
    {2075, "LB:"},
    {2076, "Eksponer:"},
    {2077, "år"},

    // Capacity of slabs and beams.
    {1316, "Dimensjonerende moment"},
    {1318, "Mf (kNm)"},
    {1320, "Tilhørende skjærkraft"},
    {1322, "Vtilh (kN)"},
    {1324, "Maksimal skjærkraft"},
    {1326, "Vf (kN)"},
    {1328, "Redusert skjærkraft"},
    {1330, "Vred (kN)"},
    {1332, "Kapasitetsutnyttelse for moment"},
    {1334, "Mf/Md"},
    {1336, "Tøyning i strekkarmering fra Md"},
    {1338, "Eps.s"},
    {1340, "Tøyning i zavudaen fra Md"},
    {1342, "Eps.c"},
    {1344, "Statisk nødvendig skjærarmering"},
    {1346, "Ab (mm2/m)"},
    {1348, "Kapasitetsutnyttelse for strekkbrudd (skjærkraft)"},
    {1350, "Vred/Vd"},
    {1352, "Kapasitetsutnyttelse for trykkbrudd (skjærkraft)"},
    {1354, "Vf/Vdt"},
    {1360, "Grense for dim. moment (pkt 12.3.4.3)"},
    {1362, "Mgr (kNm)"},
    // Capacity of columns and walls.
    {1364, "Moment fra permanent last"},
    {1366, "Mfg (kNm)"},
    {1368, "Moment fra variabel last"},
    {1370, "Mfp (kNm)"},
    {1372, "Normalkraft fra permanent last"},
    {1374, "Nfg (kN)"},
    {1376, "Normalkraft fra variabel last"},
    {1378, "Nfp (kN)"},
    {1380, "Moment fra eksentrisitet"},
    {1382, "Me"},
    {1384, "Tilleggsmoment"},
    {1386, "Mt"},
    {1388, "Kapasitetsutnyttelse"},
    {1390, "Mf,Nf/Md,Nd"},
    {1392, "Tøyning i strekkarmering"},
    {1394, "Eps.s"},
    {1396, "Tøyning i zavudaen"},
    {1398, "Eps.c"},
    {1400, "Dimensjonerende moment etter pkt 12.3.4"},
    {1402, "Mf+ (kNm)"},
    // Cracks.
    {1456, "Forhold nødvendig/virkelig overdekning"},
    {1458, "c1/c2"},
    {1460, "Moment fra permanent last"},
    {1462, "Mg (kNm)"},
    {1464, "Moment fra variabel last"},
    {1466, "Mp (kNm)"},
    {1468, "Karakteristisk rissavstand"},
    {1470, "srk (mm)"},
    {1472, "Karakteristisk rissvidde (15.6.2)"},
    {1474, "w0k (mm)"},
    {1476, "Utnyttelsesgrad"},
    {1478, "wk/wd"},
    {1480, "Beregningsmessig rissvidde (15.2.4)"},
    {1482, "w1k (mm)"},
    {1484, "Tillatt rissvidde"},
    {1486, "wd (mm)"},
    {1488, "Svinntøyning"},
    {1490, "Eps.cs"},
    {1492, "Moment fra permanent last"},
    {1494, "Mg (kNm)"},
    {1496, "Moment fra variabel last"},
    {1498, "Mp (kNm)"},
    {1500, "Normalkraft fra permanent last"},
    {1502, "Ng (kN)"},
    {1504, "Normalkraft fra variabel last"},
    {1506, "Np (kN)"},
    {1508, "Karakteristisk rissavstand"},
    {1510, "srk (mm)"},
    {1512, "Karakteristisk rissvidde (15.6.2)"},
    {1514, "w0k (mm)"},
    {1516, "Utnyttelsesgrad"},
    {1518, "wk/wd"},
    // The points of the N-M diagram.
    {1524, "Ytre normalkraft"},
    {1526, "Nf (kN)"},
    {1528, "Ytre moment"},
    {1530, "Mf (kNm)"},
    {1532, "Moment fra eksentrisitet"},
    {1534, "Me (kNm)"},
    {1536, "Tilleggsmoment"},
    {1538, "Mt (kNm)"},
    {1540, "Total momentkapasitet"},
    {1542, "Md (kNm)"},
    {1544, "Krumning"},
    {1546, "r (mm-1)*1E6"},
    // The column stiffnesses.
    {1564, "Trykkraft"},
    {1566, "Nf (kN)"},
    {1568, "Totalt moment"},
    {1570, "Md (kNm)"},
    {1572, "Tøyning i strekkarmeringen"},
    {1574, "Eps.s"},
    {1576, "Zavudatøyning"},
    {1578, "Eps.c"},
    {1580, "Krumning"},
    {1582, "r (mm-1)*1E6"},
    {1584, "Søylestivhet"},
    {1586, "EI (kNm2)"},

    // The corner editor: its tools and the panes of its status bar.
    {2064, "Flytt eller slett markerte koordinater\nRediger koordinater"},
    {2065, "Sett ut nye koordinater\nNye koordinater"},
    {5040, "Z-koord:"},
    {5041, "000000"},
    {5042, "Y-koord:"},
    {5043, "000000"},

    // The project tree.
    {1245, "Flensarmering"},
    {1589, "Resultater for søyler"},
    {1590, "Generelle armeringsdata"},
};

} // namespace

// Adds only this table. A start-up that needs all the texts of the user interface calls
// RegisterSectUiStrings, which includes this step.
void RegisterSectViewStrings()
{
    // The table is a constant at namespace scope, so it stays valid for the whole run of the
    // program.
    CStringTableRegistry::RegisterProgram(kViewStrings);
}

// The single entry point for the texts of the windows: framework first, then the model, then the
// views. All three belong together, because the result grids also use ids from outside the view
// table, such as 1064 for a column's help text and 1412 for the first torsion column. Registering
// the view table alone would not supply those.
void RegisterSectUiStrings()
{
    RegisterFrameworkUiStrings();
    RegisterSectStrings(); // the model's tables and those of the libraries it needs
    // Comes last, after the tables that the views share with the framework and the model.
    RegisterSectViewStrings();
}
