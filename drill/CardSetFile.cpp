// CardSetFile
#include "drill/CardSetFile.h"
