/*
 * Keeps one pointer for the whole program; it is not owned, so nothing here deletes it.
 */
#include "statics/model/SectionKindChoice.h"

#include <utility>

namespace {

ISectionKindChoice* g_choice = nullptr;

} // namespace

ISectionKindChoice* SetSectionKindChoice(ISectionKindChoice* choice)
{
    return std::exchange(g_choice, choice);
}

ISectionKindChoice* GetSectionKindChoice()
{
    return g_choice;
}
