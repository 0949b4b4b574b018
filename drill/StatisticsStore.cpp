// StatisticsStore
#include "drill/StatisticsStore.h"
