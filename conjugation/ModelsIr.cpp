// Models of the -ir verbs.
#include "conjugation/ModelProcedures.h"
#include "conjugation/ModelSupport.h"

namespace conjugation
{

void ConjugateModel3(std::int16_t)
{
}

void ConjugateModel8(std::int16_t)
{
}

void ConjugateModel12(std::int16_t)
{
}

void ConjugateModel14(std::int16_t)
{
}

void ConjugateModel18(std::int16_t)
{
}

void ConjugateModel28(std::int16_t)
{
}

void ConjugateModel33(std::int16_t)
{
}

void ConjugateModel39(std::int16_t)
{
}

void ConjugateModel40(std::int16_t)
{
}

void ConjugateModel45(std::int16_t)
{
}

void ConjugateModel48(std::int16_t)
{
}

void ConjugateModel50(std::int16_t)
{
}

void ConjugateModel52(std::int16_t)
{
}

void ConjugateModel56(std::int16_t)
{
}

void ConjugateModel57(std::int16_t)
{
}

void ConjugateModel65(std::int16_t)
{
}

} // namespace conjugation
