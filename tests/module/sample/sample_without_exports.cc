// A library that loads but is no module.

#include "module/sample/sample_world.h"

static const kelmar::test::LoadWitness witness;
