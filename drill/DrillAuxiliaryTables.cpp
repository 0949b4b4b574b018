// DrillAuxiliaryTables
#include "drill/DrillAuxiliaryTables.h"
