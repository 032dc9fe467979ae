#include "Glass"
