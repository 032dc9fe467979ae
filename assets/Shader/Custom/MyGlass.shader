#pragma refracts
#define REFRACTION
#include "Glass"
