// The model procedures: one per conjugation model, each cutting the stem from the infinitive
// and writing the participles and the endings of every simple form.
#pragma once

#include <cstdint>

namespace conjugation
{

void ConjugateModel1(std::int16_t verb);
void ConjugateModel2(std::int16_t verb);
void ConjugateModel3(std::int16_t verb);
void ConjugateModel4(std::int16_t verb);
void ConjugateModel5(std::int16_t verb);
void ConjugateModel6(std::int16_t verb);
void ConjugateModel7(std::int16_t verb);
void ConjugateModel8(std::int16_t verb);
void ConjugateModel9(std::int16_t verb);
void ConjugateModel10(std::int16_t verb);
void ConjugateModel11(std::int16_t verb);
void ConjugateModel12(std::int16_t verb);
void ConjugateModel13(std::int16_t verb);
void ConjugateModel14(std::int16_t verb);
void ConjugateModel15(std::int16_t verb);
void ConjugateModel16(std::int16_t verb);
void ConjugateModel17(std::int16_t verb);
void ConjugateModel18(std::int16_t verb);
void ConjugateModel19(std::int16_t verb);
void ConjugateModel20(std::int16_t verb);
void ConjugateModel21(std::int16_t verb);
void ConjugateModel22(std::int16_t verb);
void ConjugateModel23(std::int16_t verb);
void ConjugateModel24(std::int16_t verb);
void ConjugateModel25(std::int16_t verb);
void ConjugateModel26(std::int16_t verb);
void ConjugateModel27(std::int16_t verb);
void ConjugateModel28(std::int16_t verb);
void ConjugateModel29(std::int16_t verb);
void ConjugateModel30(std::int16_t verb);
void ConjugateModel31(std::int16_t verb);
void ConjugateModel32(std::int16_t verb);
void ConjugateModel33(std::int16_t verb);
void ConjugateModel34(std::int16_t verb);
void ConjugateModel35(std::int16_t verb);
void ConjugateModel36(std::int16_t verb);
void ConjugateModel37(std::int16_t verb);
void ConjugateModel38(std::int16_t verb);
void ConjugateModel39(std::int16_t verb);
void ConjugateModel40(std::int16_t verb);
void ConjugateModel41(std::int16_t verb);
void ConjugateModel42(std::int16_t verb);
void ConjugateModel43(std::int16_t verb);
void ConjugateModel44(std::int16_t verb);
void ConjugateModel45(std::int16_t verb);
void ConjugateModel46(std::int16_t verb);
void ConjugateModel47(std::int16_t verb);
void ConjugateModel48(std::int16_t verb);
void ConjugateModel49(std::int16_t verb);
void ConjugateModel50(std::int16_t verb);
void ConjugateModel51(std::int16_t verb);
void ConjugateModel52(std::int16_t verb);
void ConjugateModel53(std::int16_t verb);
void ConjugateModel54(std::int16_t verb);
void ConjugateModel55(std::int16_t verb);
void ConjugateModel56(std::int16_t verb);
void ConjugateModel57(std::int16_t verb);
void ConjugateModel58(std::int16_t verb);
void ConjugateModel59(std::int16_t verb);
void ConjugateModel60(std::int16_t verb);
void ConjugateModel61(std::int16_t verb);
void ConjugateModel62(std::int16_t verb);
void ConjugateModel65(std::int16_t verb);
void ConjugateModel66(std::int16_t verb);
void ConjugateModel67(std::int16_t verb);
void ConjugateModel68(std::int16_t verb);
void ConjugateModel69(std::int16_t verb);
void ConjugateModel70(std::int16_t verb);
void ConjugateModel71(std::int16_t verb);
void ConjugateModel72(std::int16_t verb);
void ConjugateModel73(std::int16_t verb);
void ConjugateModel74(std::int16_t verb);
void ConjugateModel75(std::int16_t verb);
void ConjugateModel76(std::int16_t verb);
void ConjugateModel77(std::int16_t verb);
void ConjugateModel78(std::int16_t verb);

} // namespace conjugation
