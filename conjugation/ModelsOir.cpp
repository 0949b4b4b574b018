// Models of the -oir verbs.
#include "conjugation/ModelProcedures.h"
#include "conjugation/ModelSupport.h"

namespace conjugation
{

void ConjugateModel24(std::int16_t)
{
}

void ConjugateModel47(std::int16_t)
{
}

void ConjugateModel51(std::int16_t)
{
}

void ConjugateModel55(std::int16_t)
{
}

void ConjugateModel58(std::int16_t)
{
}

void ConjugateModel60(std::int16_t)
{
}

void ConjugateModel62(std::int16_t)
{
}

} // namespace conjugation
