# The hardening that Linux distributions build their programs with: checked
# C library calls where the sizes are known (_FORTIFY_SOURCE, which needs
# optimisation), a stack protector for functions with arrays, relocations
# made read-only before the program starts (RELRO with immediate binding),
# and a position-independent executable. None of them touches the
# arithmetic, so the output is the same byte for byte.
#
# Left out under the sanitizers, which check the same and more in their
# own way, and for Windows, where MinGW-w64's stack protector and fortified
# calls need a library of their own beside the program.
option(NEURON_HARDEN "Build with the usual hardening flags (fortified calls, stack protector, RELRO, PIE)" ON)

if(NEURON_HARDEN AND NOT WIN32 AND NOT APPLE AND NOT NEURON_SANITIZE AND NOT NEURON_FUZZ
   AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  # A compiler may define _FORTIFY_SOURCE itself (Ubuntu's defines 3): one
  # level for every build, without a warning about the redefinition.
  add_compile_options(-fstack-protector-strong
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options("LINKER:-z,relro" "LINKER:-z,now")
  set(NEURON_HARDENED ON)
else()
  set(NEURON_HARDENED OFF)
endif()
