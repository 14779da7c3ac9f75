/*
 * Pairs the beam program's tables with the sketches and column help texts of the help pane.
 * NewTableSketch picks the drawing by table, and TableColumnHelpId picks the text by table and
 * column position from the lists in SketchIds, falling back to the id the model gave. The wording
 * behind the sketch's own ids reaches the program's string table through RegisterTableSketchTexts,
 * so that has to run before those ids can be resolved.
 */
#include "programs/qvbeam/ui/BeamTableSketches.h"

#include "framework/ui/CTegneInfo.h"
#include "platform/base/StringTable.h"
#include "programs/qvbeam/model/BeamTableTexts.h"
#include "programs/qvbeam/ui/BeamBarSketches.h"

#include <map>
#include <vector>

namespace {

// 0: the column keeps the model's help text.
const std::map<BeamTable, std::vector<UINT>>& SketchIds()
{
    // An entry's index is the column's position, so a column inserted in a table needs an entry at
    // the same index here, or the ids after it light the wrong columns. kMinimumStirrups has no
    // list: its columns keep the model's texts even though it has a sketch.
    static const std::map<BeamTable, std::vector<UINT>> ids = {
        {BeamTable::kMinimumBeam, {3408, 3412, 3416, 3424, 3428, 3432}},
        {BeamTable::kMinimumSlab, {3420, 3412, 3416, 3436, 3428, 3432}},
        {BeamTable::kRequired, {0, 3372, 3376, 3380, 3384, 3388, 3392}},
        {BeamTable::kCapacitySummary, {3548, 3552, 3556, 3560, 3564, 3568}},
        {BeamTable::kExtendedSummary, {3584, 3588, 3592, 0, 0, 3604, 3608, 0, 0, 3620, 3624}},
        {BeamTable::kMoment, {3584, 3588, 3592, 0, 0, 3604, 3608}},
        {BeamTable::kShear, {3584, 3644, 3648}},
        {BeamTable::kCrack, {3584, 3682, 3686}},
        {BeamTable::kDisplacements, {3728, 3732, 3736, 3740, 3744, 3748}},
    };
    return ids;
}

// The ids 3408, 3412, 3420, 3424, 3428 and 3436 in SketchIds are the tension-bar tables' help ids
// from BeamUiResources.h, so they have no entry here.
const StringTableEntry kTexts[] = {
    {3372, "Innlagt effektiv armering i underkant"},
    {3376, "Innlagt effektiv armering i overkant"},
    {3380, "Nødvendig armering i underkant"},
    {3384, "Nødvendig armering i overkant"},
    {3388, "Innlagt bøylearmering"},
    {3392, "Nødvendig bøylearmering"},
    {3416, "Minste areal for underkantarmering"},
    {3432, "Minste areal for overkantarmering"},
    {3548, "Avstand fra venstre opplegg til snitt for største kapasitetsutnyttelse"},
    {3552, "Største kapasitetsutnyttelse i bruddgrense for strekk i UK"},
    {3556, "Avstand fra venstre opplegg til snitt for største kapasitetsutnyttelse"},
    {3560, "Største kapasitetsutnyttelse i bruddgrense for strekk i OK"},
    {3564, "Største kapasitetsutnyttelse for skjærkraft"},
    {3568, "Maksimal nedbøyning"},
    {3584, "Avstand fra venstre opplegg til snitt (mm)"},
    {3588, "Kapasitetsutnyttelse for det største momentet i bruddgrense (strekk i UK)"},
    {3592, "Momentkapasitet for strekk i UK (kNm)"},
    {3604, "Kapasitetsutnyttelse for det minste momentet i bruddgrense (strekk i OK)"},
    {3608, "Momentkapasitet for strekk i OK (kNm)"},
    {3620, "Kapasitetsutnyttelse for skjærkraft"},
    {3624, "Maksimal forskyvning etter lang tid (mm)"},
    {3644, "Maksimal skjærkraft"},
    {3648, "Redusert skjærkraft"},
    {3682, "Moment fra permanent last"},
    {3686, "Moment fra variabel last"},
    {3728, "Forskyvning fra permanente laster etter kort tid"},
    {3732, "Forskyvning fra permanente laster etter lang tid"},
    {3736, "Maksimal forskyvning etter kort tid"},
    {3740, "Minimal forskyvning etter kort tid"},
    {3744, "Maksimal forskyvning etter lang tid"},
    {3748, "Minimal forskyvning etter lang tid"},
};

} // namespace

void RegisterTableSketchTexts()
{
    CStringTableRegistry::RegisterProgram(kTexts);
}

// Makes a new object at each call and keeps no pointer to it, so the caller takes it over.
CTegneInfo* NewTableSketch(BeamTable table)
{
    switch (table) {
    case BeamTable::kMinimumBeam:
    case BeamTable::kMinimumStirrups:
    case BeamTable::kRequired:
        return new CBoyleArmTegneInfo;
    case BeamTable::kMinimumSlab: {
        auto* slab = new CBoyleArmTegneInfo;
        slab->SetNoStirrups(1);
        return slab;
    }
    case BeamTable::kCapacitySummary:
    case BeamTable::kExtendedSummary:
    case BeamTable::kMoment:
    case BeamTable::kShear:
    case BeamTable::kCrack:
        return new CBetKrefterTegneInfo;
    case BeamTable::kDisplacements:
        return new CForskyBetTegneInfo;
    default:
        return new CTegneInfo;
    }
}

UINT TableColumnHelpId(BeamTable table, int position, UINT modelHelpId)
{
    const auto found = SketchIds().find(table);
    // The position is tested while still signed: cast to size_t, a negative one would become a
    // huge index.
    if (found == SketchIds().end() || position < 0 || position >= static_cast<int>(found->second.size()))
        return modelHelpId;
    // In kMoment, position 1 gives 3588. Position 3 holds 0 and position 7 lies past the seven
    // entries, so both give modelHelpId.
    const UINT id = found->second[static_cast<size_t>(position)];
    return id ? id : modelHelpId;
}
