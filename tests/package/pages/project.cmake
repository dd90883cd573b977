# The CMakeLists.txt of the program in docs/pages.md.
cmake_minimum_required(VERSION 3.25)
project(Places LANGUAGES CXX)

find_package(Kelmar REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_executable(app main.cc)
target_link_libraries(app PRIVATE Kelmar::framework Qt6::Widgets)

kelmar_add_module(places SOURCES places.cc MANIFEST manifest.json RESOURCES resources.json
                  SIGNING_KEY private.pem)
