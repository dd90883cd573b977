# The CMakeLists.txt of a project that has only the installed package to go by.
cmake_minimum_required(VERSION 3.25)
project(Outside LANGUAGES CXX)

find_package(Kelmar REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_executable(hello hello/hello.cc common/timer_scheduler.cc)
target_include_directories(hello PRIVATE .)
target_link_libraries(hello PRIVATE Kelmar::framework Qt6::Widgets)

kelmar_add_module(greeter SOURCES greeter.cc MANIFEST manifest.json SIGNING_KEY private.pem)

add_executable(host host.cc)
target_link_libraries(host PRIVATE Kelmar::framework)
