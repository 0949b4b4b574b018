// Models of the -re verbs: croître, clore, conduire, dire, faire and others.
#include "conjugation/ModelProcedures.h"
#include "conjugation/ModelSupport.h"

namespace conjugation
{

void ConjugateModel13(std::int16_t)
{
}

void ConjugateModel37(std::int16_t)
{
}

void ConjugateModel38(std::int16_t)
{
}

void ConjugateModel41(std::int16_t)
{
}

void ConjugateModel42(std::int16_t)
{
}

void ConjugateModel43(std::int16_t)
{
}

void ConjugateModel44(std::int16_t)
{
}

void ConjugateModel46(std::int16_t)
{
}

void ConjugateModel53(std::int16_t)
{
}

void ConjugateModel54(std::int16_t)
{
}

void ConjugateModel69(std::int16_t)
{
}

void ConjugateModel71(std::int16_t)
{
}

void ConjugateModel73(std::int16_t)
{
}

} // namespace conjugation
