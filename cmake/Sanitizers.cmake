if(PATROL_SANITIZE)
  # -O1 keeps the sanitized suite quick to build and to run. -g1 (line tables,
  # overriding the Debug type's -g) is all a report needs to name the lines, and
  # compiles a fifth quicker into objects a third the size.
  add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(PATROL_TSAN)
  if(PATROL_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer and AddressSanitizer cannot share a build")
  endif()
  add_compile_options(-O1 -g1 -fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
