// DrillModelVariants
#include "drill/ConjugateVerbForDrill.h"
