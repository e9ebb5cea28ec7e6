# Rebuilds in several checkouts share one compiler cache when ccache is installed.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# One place for the language level, warnings and strict Qt macros; every target links it.
add_library(varnel_options INTERFACE)
target_compile_features(varnel_options INTERFACE cxx_std_20)
# Aggregates with default member values are initialised partly on purpose.
target_compile_options(varnel_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
target_compile_definitions(varnel_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_USE_QSTRINGBUILDER
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_KEYWORDS
  QT_DISABLE_DEPRECATED_BEFORE=0x060400)

option(VARNEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VARNEL_SANITIZE)
  target_compile_options(varnel_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(varnel_options INTERFACE -fsanitize=address,undefined)
endif()

# Coverage-guided fuzzing with libFuzzer (clang only): everything is instrumented, the fuzz
# targets link libFuzzer's main, and ASan and UBSan stop at the first fault.
option(VARNEL_FUZZ "Build the fuzz targets under tests/fuzz with libFuzzer" OFF)
if(VARNEL_FUZZ)
  target_compile_options(varnel_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                  -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(varnel_options INTERFACE -fsanitize=address,undefined)
endif()

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
