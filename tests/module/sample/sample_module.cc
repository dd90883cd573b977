// A module that is named after its file, so that copies of one library can play many modules.

#include <filesystem>

#include "module/sample/sample_world.h"

using namespace kelmar::test;

static const LoadWitness witness;

static std::string OwnName() { return std::filesystem::path(LibraryPathOf(&witness)).stem(); }

extern "C" void Activate() { SampleWorld::Get().Activate(OwnName()); }

extern "C" void Deactivate() { SampleWorld::Get().Deactivate(OwnName()); }
