/*
 * Keeps the registered presenter in one static pointer, null at first, which is replaced and
 * returned but not deleted here.
 */
#include "programs/qvbeam/model/BeamErrorDetails.h"

namespace {

IBeamErrorDetailsPresenter*& Presenter()
{
    static IBeamErrorDetailsPresenter* presenter = nullptr;
    return presenter;
}

} // namespace

IBeamErrorDetailsPresenter* GetBeamErrorDetailsPresenter()
{
    return Presenter();
}

void SetBeamErrorDetailsPresenter(IBeamErrorDetailsPresenter* presenter)
{
    Presenter() = presenter;
}
