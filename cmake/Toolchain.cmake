# Compiler, linker and cache settings shared by every target.

option(LORVANE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(LORVANE_FUZZ "Instrument all code for coverage-guided fuzzing" OFF)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC before 13 miscompiles coroutines. Use Clang 19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
# Thin archives only name their objects, so relinking after an edit copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

add_compile_options(-pthread -Wall -Wextra -Wnon-virtual-dtor -Wno-missing-field-initializers)
# Board layout breaks ties on exact float results, which fused multiply-adds would change.
add_compile_options(-ffp-contract=off)
add_link_options(-pthread)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-fdebug-compilation-dir=. "SHELL:-Xclang -fno-pch-timestamp")
  # std::stable_sort of libstdc++ 12 calls a function that the same library marks as deprecated.
  add_compile_options(-Wno-deprecated-declarations)
  # CMake would also name the header's source by its absolute path, which no other checkout shares.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

if(LORVANE_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr,function)
  add_compile_options(${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()
if(LORVANE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
  # The game as played folds identical functions and drops those never called (the release preset puts each
  # function and datum in a section of its own for this): less code to load. Clang marks the functions whose
  # address is taken, and those are never folded.
  add_link_options($<$<CONFIG:Release>:LINKER:--icf=safe,--gc-sections>)
endif()

# Paths are made relative so that all checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
