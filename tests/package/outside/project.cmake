# The CMakeLists.txt of a project that has only the installed package to go by.
cmake_minimum_required(VERSION 3.25)
project(Outside LANGUAGES CXX)

find_package(Kelmar REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Widgets)

# The README's first program, which should build cleanly with the usual warnings.
add_executable(hello hello/hello.cc)
target_compile_options(hello PRIVATE -Wall -Wextra -Werror)
target_link_libraries(hello PRIVATE Kelmar::framework Qt6::Widgets)

kelmar_add_module(greeter SOURCES greeter.cc MANIFEST manifest.json SIGNING_KEY private.pem)

add_executable(host host.cc)
target_link_libraries(host PRIVATE Kelmar::framework)
