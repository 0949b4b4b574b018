// Models of the -re verbs: battre, absoudre, traire, plaire, the -indre verbs and others.
#include "conjugation/ModelProcedures.h"
#include "conjugation/ModelSupport.h"

namespace conjugation
{

void ConjugateModel4(std::int16_t)
{
}

void ConjugateModel7(std::int16_t)
{
}

void ConjugateModel10(std::int16_t)
{
}

void ConjugateModel15(std::int16_t)
{
}

void ConjugateModel20(std::int16_t)
{
}

void ConjugateModel21(std::int16_t)
{
}

void ConjugateModel25(std::int16_t)
{
}

void ConjugateModel26(std::int16_t)
{
}

void ConjugateModel27(std::int16_t)
{
}

void ConjugateModel30(std::int16_t)
{
}

void ConjugateModel34(std::int16_t)
{
}

void ConjugateModel35(std::int16_t)
{
}

void ConjugateModel36(std::int16_t)
{
}

} // namespace conjugation
