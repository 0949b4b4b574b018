// ConjugateVerbForDrill
#include "drill/ConjugateVerbForDrill.h"
