/*
 * Draws the cross-section at the calculated station a section record refers to, with an optional
 * caption, and sets up the figure it is drawn on. The record holds its span and a station number
 * rather than the station itself, so each entry point looks the station up afresh and returns 0
 * without drawing when there is none. A figure has to be begun before the section is drawn; the
 * pane variant does both in that order.
 */
#include "programs/qvbeam/ui/ArmSnittDrawing.h"

#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "statics/model/CStavQvElem.h"
#include "statics/ui/StaticsColors.h"
#include "statics/ui/StaticsUiResources.h"

CZavudaTverr* StationOfSection(CQvRecord& section)
{
    auto* span = dynamic_cast<CStavQvElem*>(section.GetRecordPtr(AS_SPAN));
    CQvRecordDocument* document = section.GetDocument();
    CQvRecordList* stations = span ? span->GetStations() : nullptr;
    const int station = section.GetInt(AS_STATION);
    // The null tests stand first because the later operands dereference both pointers. Station
    // numbers count from 0: of 5 stations, 4 is accepted and 5 gives null.
    if (!stations || !document || document->GetCalcState() == 0 || station < 0 || station >= stations->GetCount())
        return nullptr;
    return dynamic_cast<CZavudaTverr*>(stations->GetAt(station));
}

int DrawReinforcementSection(CQvRecord& section, CQvDrawing& drawing, int mode)
{
    CZavudaTverr* station = StationOfSection(section);
    if (!station)
        return 0;
    if (mode == ASD_ALL || mode == ASD_OUTLINE)
        station->DrawSection(drawing, 0);
    if (mode == ASD_ALL || mode == ASD_WITH_CAPTION) {
        station->DrawSection(drawing, 1);
        CString caption;
        caption.LoadString(IDS_QB_SECTION_CAPTION);
        caption += ": ";
        caption += section.GetString(AS_NAME);
        // The three pushed states are popped below in reverse order, so the caption leaves the
        // drawing's text settings as it found them.
        drawing.PushTextColor(BjelkeColor(BJ_COLOR_DIMENSION_TEXT), TRUE);
        drawing.PushTextAlign(0, TRUE);
        drawing.PushBkMode(TRANSPARENT, TRUE);
        drawing.TextOut(0.0f, 0.0f, caption);
        drawing.PopBkMode();
        drawing.PopTextAlign();
        drawing.PopTextColor();
    }
    return 1;
}

int BeginReinforcementSectionFigure(CQvRecord& section, CQvDrawing& drawing)
{
    CZavudaTverr* station = StationOfSection(section);
    CBetTGQvRec* geometry = station ? station->GetGeometry() : nullptr;
    if (!geometry)
        return 0;
    geometry->BeginFigure(drawing, 1);
    return 1;
}

int DrawReinforcementSectionInPane(CQvRecord& section, CQvDrawing& drawing)
{
    // This also turns away a station without geometry, which DrawReinforcementSection does not
    // test for.
    if (!BeginReinforcementSectionFigure(section, drawing))
        return 0;
    return DrawReinforcementSection(section, drawing, ASD_ALL);
}
