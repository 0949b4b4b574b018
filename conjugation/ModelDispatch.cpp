// The model dispatch: model number N is conjugated by ConjugateModelN.
#include "conjugation/ConjugateVerb.h"
#include "conjugation/ModelProcedures.h"

#include <iterator>

namespace conjugation
{

namespace
{

// clang-format off
constexpr ModelProcedure ModelProcedures[79] = {
    nullptr, // 0 (no model)
    ConjugateModel1,
    ConjugateModel2,
    ConjugateModel3,
    ConjugateModel4,
    ConjugateModel5,
    ConjugateModel6,
    ConjugateModel7,
    ConjugateModel8,
    ConjugateModel9,
    ConjugateModel10,
    ConjugateModel11,
    ConjugateModel12,
    ConjugateModel13,
    ConjugateModel14,
    ConjugateModel15,
    ConjugateModel16,
    ConjugateModel17,
    ConjugateModel18,
    ConjugateModel19,
    ConjugateModel20,
    ConjugateModel21,
    ConjugateModel22,
    ConjugateModel23,
    ConjugateModel24,
    ConjugateModel25,
    ConjugateModel26,
    ConjugateModel27,
    ConjugateModel28,
    ConjugateModel29,
    ConjugateModel30,
    ConjugateModel31,
    ConjugateModel32,
    ConjugateModel33,
    ConjugateModel34,
    ConjugateModel35,
    ConjugateModel36,
    ConjugateModel37,
    ConjugateModel38,
    ConjugateModel39,
    ConjugateModel40,
    ConjugateModel41,
    ConjugateModel42,
    ConjugateModel43,
    ConjugateModel44,
    ConjugateModel45,
    ConjugateModel46,
    ConjugateModel47,
    ConjugateModel48,
    ConjugateModel49,
    ConjugateModel50,
    ConjugateModel51,
    ConjugateModel52,
    ConjugateModel53,
    ConjugateModel54,
    ConjugateModel55,
    ConjugateModel56,
    ConjugateModel57,
    ConjugateModel58,
    ConjugateModel59,
    ConjugateModel60,
    ConjugateModel61,
    ConjugateModel62,
    nullptr, // 63 (no model)
    nullptr, // 64 (no model)
    ConjugateModel65,
    ConjugateModel66,
    ConjugateModel67,
    ConjugateModel68,
    ConjugateModel69,
    ConjugateModel70,
    ConjugateModel71,
    ConjugateModel72,
    ConjugateModel73,
    ConjugateModel74,
    ConjugateModel75,
    ConjugateModel76,
    ConjugateModel77,
    ConjugateModel78,
};
// clang-format on

} // namespace

ModelProcedure ModelProcedureFor(int model)
{
    if (model < 1 || model >= static_cast<int>(std::size(ModelProcedures)))
        return nullptr;
    return ModelProcedures[model];
}

void RunModelProcedure(int model, std::int16_t verb)
{
    if (ModelProcedure procedure = ModelProcedureFor(model))
        procedure(verb);
}

} // namespace conjugation
