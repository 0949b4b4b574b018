// DrillFiles
#include "drill/DrillFiles.h"
