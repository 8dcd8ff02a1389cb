# Writes OUTPUT, a C++ source defining content::EmbeddedDataText(name) over
# the texts of the data files FILES (a ;-list), each by its file name. Run as
# a build step, so an edited data file rebuilds the source.
set(delimiter "patrol_data")
set(cases "")
foreach(file ${FILES})
  get_filename_component(name ${file} NAME)
  file(READ ${file} text)
  string(FIND "${text}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file}: contains the text )${delimiter}\" that ends the embedded literal")
  endif()
  string(APPEND cases "    if (name == \"${name}\") return R\"${delimiter}(${text})${delimiter}\";\n")
endforeach()
file(WRITE ${OUTPUT}
"// Generated from content/data by EmbedData.cmake: do not edit.
#include \"content/garage/EmbeddedData.h\"

#include <stdexcept>
#include <string>

namespace content {

std::string_view EmbeddedDataText(std::string_view name) {
${cases}    throw std::out_of_range(\"no embedded data file named \" + std::string(name));
}

}  // namespace content
")
