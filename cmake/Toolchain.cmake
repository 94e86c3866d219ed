# Language level, warnings, sanitizers and the tools that speed a build up.

option(ZUMBARY_WERROR "Treat warnings as errors" OFF)
option(ZUMBARY_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# g++ 12 raises -Wrestrict falsely on std::string concatenation. Records are filled by designated
# initialisers that leave the other fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-restrict -Wno-missing-field-initializers)
if(ZUMBARY_WERROR)
    add_compile_options(-Werror)
endif()

if(ZUMBARY_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -Og -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Editors look for the compilation database at the top of the tree.
if(NOT EXISTS ${PROJECT_SOURCE_DIR}/compile_commands.json)
    file(CREATE_LINK ${PROJECT_BINARY_DIR}/compile_commands.json ${PROJECT_SOURCE_DIR}/compile_commands.json
         RESULT ignored SYMBOLIC)
endif()
