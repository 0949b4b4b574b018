// Models that write whole forms: aller, avoir, être and other irregular verbs.
#include "conjugation/ModelProcedures.h"
#include "conjugation/ModelSupport.h"

namespace conjugation
{

void ConjugateModel1(std::int16_t)
{
}

void ConjugateModel31(std::int16_t)
{
}

void ConjugateModel61(std::int16_t)
{
}

void ConjugateModel66(std::int16_t)
{
}

void ConjugateModel67(std::int16_t)
{
}

void ConjugateModel68(std::int16_t)
{
}

void ConjugateModel70(std::int16_t)
{
}

void ConjugateModel72(std::int16_t)
{
}

void ConjugateModel74(std::int16_t)
{
}

void ConjugateModel75(std::int16_t)
{
}

void ConjugateModel76(std::int16_t)
{
}

void ConjugateModel77(std::int16_t)
{
}

void ConjugateModel78(std::int16_t)
{
}

} // namespace conjugation
