# What keeps the build fast and small as the code grows.
#
# Debug information goes to .dwo files beside the objects (split DWARF), so
# the linker neither reads nor copies it: executables stay small and link
# fast, and a debugger still finds every line. lld links when present.
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

option(GLIMMORA_SPLIT_DWARF "Keep debug information out of the linked files (-gsplit-dwarf)" ON)
if(GLIMMORA_SPLIT_DWARF AND NOT GLIMMORA_SANITIZE)
  add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-gsplit-dwarf>)
endif()

check_linker_flag(CXX "-fuse-ld=lld" GLIMMORA_HAVE_LLD)
if(GLIMMORA_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
  if(GLIMMORA_SPLIT_DWARF AND NOT GLIMMORA_SANITIZE)
    # An index of the .dwo files, so a debugger need not scan them all.
    add_link_options(-Wl,--gdb-index)
  endif()
endif()
