// The model dispatch: model number N is conjugated by ConjugateModelN.
#include "conjugation/ConjugateVerb.h"
#include "conjugation/ModelProcedures.h"

#include <iterator>

namespace conjugation
{

namespace
{

using ModelProcedure = void (*)(std::int16_t);

// clang-format off
constexpr ModelProcedure ModelProcedures[79] = {
    nullptr, // 0 (no model)
    nullptr, // 1
    ConjugateModel2,
    nullptr, // 3
    nullptr, // 4
    nullptr, // 5
    nullptr, // 6
    nullptr, // 7
    nullptr, // 8
    nullptr, // 9
    nullptr, // 10
    nullptr, // 11
    nullptr, // 12
    nullptr, // 13
    nullptr, // 14
    nullptr, // 15
    nullptr, // 16
    nullptr, // 17
    nullptr, // 18
    nullptr, // 19
    nullptr, // 20
    nullptr, // 21
    nullptr, // 22
    nullptr, // 23
    nullptr, // 24
    nullptr, // 25
    nullptr, // 26
    nullptr, // 27
    nullptr, // 28
    nullptr, // 29
    nullptr, // 30
    nullptr, // 31
    nullptr, // 32
    nullptr, // 33
    nullptr, // 34
    nullptr, // 35
    nullptr, // 36
    nullptr, // 37
    nullptr, // 38
    nullptr, // 39
    nullptr, // 40
    nullptr, // 41
    nullptr, // 42
    nullptr, // 43
    nullptr, // 44
    nullptr, // 45
    nullptr, // 46
    nullptr, // 47
    nullptr, // 48
    nullptr, // 49
    nullptr, // 50
    nullptr, // 51
    nullptr, // 52
    nullptr, // 53
    nullptr, // 54
    nullptr, // 55
    nullptr, // 56
    nullptr, // 57
    nullptr, // 58
    nullptr, // 59
    nullptr, // 60
    nullptr, // 61
    nullptr, // 62
    nullptr, // 63 (no model)
    nullptr, // 64 (no model)
    nullptr, // 65
    nullptr, // 66
    nullptr, // 67
    nullptr, // 68
    nullptr, // 69
    nullptr, // 70
    nullptr, // 71
    nullptr, // 72
    nullptr, // 73
    nullptr, // 74
    nullptr, // 75
    nullptr, // 76
    nullptr, // 77
    nullptr, // 78
};
// clang-format on

} // namespace

void RunModelProcedure(int model, std::int16_t verb)
{
    if (model < 1 || model >= static_cast<int>(std::size(ModelProcedures)))
        return;
    if (ModelProcedure procedure = ModelProcedures[model])
        procedure(verb);
}

} // namespace conjugation
