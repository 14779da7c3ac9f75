// The record-type catalogue of the geotechnics program: the list class of
// every record-type id that a record of the program makes, some of them by
// the model of the document, and the administrators of members and
// sections.
#include "programs/qvsoil/model/CQvGeotekKjor.h"

#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmNodvBoyle.h"
#include "concrete/members/CBTArmNodvStrekk.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBGjenLinjeList.h"
#include "concrete/plates/CBTArmNodvSkjaer.h"
#include "concrete/plates/CBTArmSkjaer.h"
#include "concrete/plates/PlateListTypes.h"
#include "programs/qvsoil/model/CAAStavGeo.h"
#include "programs/qvsoil/model/CAATverrGeo.h"
#include "programs/qvsoil/model/CBeregneteLasterGeoList.h"
#include "programs/qvsoil/model/CKomberGeoList.h"
#include "programs/qvsoil/model/CLasterGeoList.h"
#include "programs/qvsoil/model/ReinforcementLists.h"
#include "programs/qvsoil/model/ResultLists.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>
#include <iterator>

namespace {

// The ids whose lists are the framework's plain list.
constexpr int kPlainLists[] = {ST_LIST_SPANS,
                               ST_LIST_SECTION_GEOMETRIES,
                               ST_LIST_STATIONS,
                               ST_LIST_MATERIALS,
                               ST_LIST_NODES,
                               ST_LIST_LOADS,
                               ST_LIST_ENTRIES,
                               ST_LIST_CAPACITY_SECTIONS,
                               ST_LIST_CRACK_SECTIONS,
                               ST_LIST_COMPANION,
                               CP_LIST_SHAPE,
                               CM_LIST_MATERIAL_SECTIONS,
                               CM_LIST_SECTION_MINIMUM,
                               CM_LIST_CAPACITY_RESULTS,
                               CM_LIST_CRACK_RESULTS,
                               CM_LIST_SLAB_MINIMUM,
                               CP_LIST_PUNCHING_RESULTS,
                               CP_LIST_LOADS,
                               CP_LIST_LOAD_AREAS,
                               CP_LIST_DIAGONAL_SECTIONS,
                               CM_LIST_CRACK_DATA,
                               GT_LIST_FOUNDATION_SOIL,
                               GT_LIST_BACKFILL,
                               GT_LIST_OPTIONS,
                               GT_LIST_PRINT,
                               GT_LIST_PROBLEM,
                               GT_LIST_CALCULATED_TERMS,
                               GT_LIST_UNUSED_1045,
                               GT_LIST_UNUSED_1046};

// Searches the table from start to end; the order of its entries does not matter.
bool IsPlainList(int typeId)
{
    return std::find(std::begin(kPlainLists), std::end(kPlainLists), typeId) != std::end(kPlainLists);
}

// The lists of the stability results, of the bearing-capacity results and
// of the capacity results of the model; -1 (no model yet) takes the strip
// footing's.
CQvRecordList* CreateStabilityList(int model)
{
    // The bearing and capacity functions below divide the models in the same way, so all three
    // kinds of result belong to the same model. A new model index would fall to the strip
    // footing's classes until it gets its own case in each of them.
    switch (model) {
    case GT_MODEL_WALL:
        return new CStotStabilGeoList;
    case GT_MODEL_FOOTING:
        return new CFundStabilGeoList;
    default:
        return new CStriStabilGeoList;
    }
}

CQvRecordList* CreateBearingList(int model)
{
    switch (model) {
    case GT_MODEL_WALL:
        return new CStotGrunnbrGeoList;
    case GT_MODEL_FOOTING:
        return new CFundGrunnbrGeoList;
    default:
        return new CStriGrunnbrGeoList;
    }
}

CQvRecordList* CreateCapacityList(int model)
{
    switch (model) {
    case GT_MODEL_WALL:
        return new CStotKapasGeoList;
    case GT_MODEL_FOOTING:
        return new CFundKapasGeoList;
    default:
        return new CStriKapasGeoList;
    }
}

} // namespace

// Gives a new, empty list that the caller has to store and take charge of, as Initialize does with
// SetOwned and the slot. The class may depend on m_model at the moment of the call, and a list
// already made does not change when the model does.
CQvRecordList* CQvGeotekKjor::CreateList(int typeId)
{
    // The table is consulted first, so an id listed there never reaches the switch. To give such
    // an id a class of its own, take it out of kPlainLists as well as adding a case.
    if (IsPlainList(typeId))
        return new CQvRecordList;
    switch (typeId) {
    case ST_LIST_LOAD_CASES:
        return new CLasterGeoList;
    case ST_LIST_COMBINATIONS:
        return new CKomberGeoList;
    // For bars the class follows required against given, not the face: required bottom and
    // required top bars share one class, given ones another.
    case CM_LIST_REQUIRED_BOTTOM:
    case CM_LIST_REQUIRED_TOP:
    case CP_LIST_REQUIRED_BARS:
        return new CBTArmNodvStrekk;
    case CM_LIST_GIVEN_BOTTOM:
    case CM_LIST_GIVEN_TOP:
    case CP_LIST_GIVEN_BARS:
        return new CBTArmStrekk;
    case CM_LIST_REQUIRED_STIRRUPS:
        return new CBTArmNodvBoyle;
    case CM_LIST_GIVEN_STIRRUPS:
        return new CBTArmBoyleRec;
    // Working and governing lists share one class, for perimeters and diagonals alike.
    case CP_LIST_PERIMETER_WORK:
    case CP_LIST_PERIMETER_GOVERNING:
    case CP_LIST_DIAGONAL_WORK:
    case CP_LIST_DIAGONAL_GOVERNING:
        return new CBGjenLinjeList;
    case CP_LIST_REQUIRED_PUNCHING:
        return new CBTArmNodvSkjaer;
    case CP_LIST_GIVEN_PUNCHING:
        return new CBTArmSkjaer;
    // The summary and the four punching lists of the problem share a class, so code that handles
    // one of them can treat the others in the same way.
    case CP_LIST_PUNCHING_SUMMARY:
    case GT_LIST_PUNCHING:
    case GT_LIST_PUNCHING_1054:
    case GT_LIST_PUNCHING_1055:
    case GT_LIST_PUNCHING_1056:
        return new CFundGjennomGeoList;
    case CM_LIST_REINFORCEMENT_DATA:
        return new CGeoGenArmListe;
    case GT_LIST_STABILITY:
    case GT_LIST_STABILITY_CHECKS:
        // Both stability ids take the same class for a given model: with m_model 1 each becomes a
        // CFundStabilGeoList. SetModel stores the index before it makes the problem, so lists made
        // for the new problem see the new model.
        return CreateStabilityList(m_model);
    case GT_LIST_BEARING:
        return CreateBearingList(m_model);
    case GT_LIST_CAPACITY:
        return CreateCapacityList(m_model);
    case GT_LIST_COLUMN_CAPACITY:
        return new CFundSoyleGeoList;
    case GT_LIST_CALCULATED_CASES:
    case GT_LIST_COMBINATION_CASES:
        return new CBeregneteLasterGeoList;
    case GT_LIST_CRACKS:
        return new CRisskonGeoList;
    case GT_LIST_BOTTOM_X:
    case GT_LIST_TOP_X:
    case GT_LIST_BOTTOM_Z:
    case GT_LIST_TOP_Z:
        // The wall goes with the rectangular footing here; the strip footing, and a document with
        // no model yet, take the class below.
        if (m_model == GT_MODEL_WALL || m_model == GT_MODEL_FOOTING)
            return new CLArmFGeoListe;
        return new CLArmSGeoListe;
    case GT_LIST_BASE_BOTTOM:
    case GT_LIST_BASE_TOP:
    case GT_LIST_STEM_BACK:
    case GT_LIST_STEM_FRONT:
        // These four ids do not look at the model and take the class that the strip footing uses
        // for the group above.
        return new CLArmSGeoListe;
    case GT_LIST_COLUMN_BARS:
    case GT_LIST_COLUMN_BARS_2:
        return new CSArmSGeoListe;
    default:
        // An id in neither the table nor the switch gives null, which callers must expect;
        // Initialize passes over such a list. A new list id therefore needs an entry in one of the
        // two places.
        return nullptr;
    }
}

// Only stations and spans have an administrator, the same for every model; each call makes a new
// one, and any other id gives null.
CAppAdministrator* CQvGeotekKjor::CreateAdministrator(int typeId)
{
    switch (typeId) {
    case ST_LIST_STATIONS:
        return new CAATverrGeo;
    case ST_LIST_SPANS:
        return new CAAStavGeo;
    default:
        return nullptr;
    }
}
