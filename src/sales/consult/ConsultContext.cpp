/*
 * Holds one consultation for the whole program: the getter hands out a copy, the setter replaces
 * it whole, and nullopt clears it.
 */
#include "sales/consult/ConsultContext.h"

namespace sales::consult {

namespace {
std::optional<Consultation>& consultationNow()
{
    static std::optional<Consultation> c;
    return c;
}
}  // namespace

std::optional<Consultation> currentConsultation()
{
    return consultationNow();
}

void setCurrentConsultation(std::optional<Consultation> c)
{
    consultationNow() = std::move(c);
}

}  // namespace sales::consult
