if(PATROL_SANITIZE)
  # -O1 keeps the sanitized suite quick to build and to run; -g names the lines.
  add_compile_options(-O1 -g -fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
