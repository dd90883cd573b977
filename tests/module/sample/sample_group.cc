// The library of a group package.

#include "module/sample/sample_world.h"

using namespace kelmar::test;

static const LoadWitness witness;

extern "C" void Activate(const std::string& module) { SampleWorld::Get().Activate(module); }

extern "C" void Deactivate(const std::string& module) { SampleWorld::Get().Deactivate(module); }
