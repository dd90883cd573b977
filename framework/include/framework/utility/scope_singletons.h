#pragma once

namespace framework {

// Destroys every process-wide object of the library, the youngest first. A host calls it at
// shutdown, once its views are gone; an object that is asked for afterwards is made anew.
void DestroyScopeSingleton();

}  // namespace framework
