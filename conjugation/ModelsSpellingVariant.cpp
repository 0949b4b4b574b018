// Models of the verbs with two spellings (asseoir, the -ayer verbs).
#include "conjugation/ModelProcedures.h"
#include "conjugation/ModelSupport.h"

namespace conjugation
{

void ConjugateModel29(std::int16_t)
{
}

void ConjugateModel32(std::int16_t)
{
}

} // namespace conjugation
