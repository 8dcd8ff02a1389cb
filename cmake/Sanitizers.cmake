# The fuzz build (clang only): every library gets coverage for libFuzzer; the
# fuzz targets themselves link -fsanitize=fuzzer. The warning options that only
# GCC knows are let through there. Line tables (over the Debug type's -g) are
# all a crash report needs to name the lines.
if(PATROL_FUZZ)
  add_compile_options(-O1 -gline-tables-only -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                      -fno-sanitize-recover=all -fno-omit-frame-pointer -Wno-unknown-warning-option)
  add_link_options(-fsanitize=address,undefined)
endif()

if(PATROL_SANITIZE)
  # -O1 keeps the sanitized suite quick to build and to run. -g1 (line tables,
  # overriding the Debug type's -g) is all a report needs to name the lines, and
  # compiles a fifth quicker into objects a third the size.
  # GCC leaves float-cast-overflow out of `undefined`.
  add_compile_options(-O1 -g1 -fsanitize=address,undefined,float-cast-overflow
                      -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(PATROL_TSAN)
  if(PATROL_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer and AddressSanitizer cannot share a build")
  endif()
  add_compile_options(-O1 -g1 -fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
