// Numbers: rounding, reading and formatting of numbers the way the programs were written for.
#include "platform/Numbers.h"
