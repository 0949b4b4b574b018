// Models of the -er verbs whose stem changes.
#include "conjugation/ModelProcedures.h"
#include "conjugation/ModelSupport.h"

namespace conjugation
{

void ConjugateModel5(std::int16_t)
{
}

void ConjugateModel6(std::int16_t)
{
}

void ConjugateModel9(std::int16_t)
{
}

void ConjugateModel11(std::int16_t)
{
}

void ConjugateModel16(std::int16_t)
{
}

void ConjugateModel17(std::int16_t)
{
}

void ConjugateModel19(std::int16_t)
{
}

void ConjugateModel22(std::int16_t)
{
}

void ConjugateModel23(std::int16_t)
{
}

void ConjugateModel49(std::int16_t)
{
}

void ConjugateModel59(std::int16_t)
{
}

} // namespace conjugation
