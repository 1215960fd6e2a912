# Files that formgen (tools/) writes at build time. They land in generated/ below the calling folder's build folder.

# tesk_generate(<file name> COMMAND <formgen argument>... DEPENDS <file>...)
function(tesk_generate name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;DEPENDS")
  set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/${name})
  # Touching an unchanged header would recompile every rule whenever the generator is linked anew.
  add_custom_command(OUTPUT ${output}
    COMMAND formgen ${arg_COMMAND} ${output}.new
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${output}.new ${output}
    COMMAND ${CMAKE_COMMAND} -E rm ${output}.new
    DEPENDS formgen ${arg_DEPENDS}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    VERBATIM)
endfunction()

# tesk_embed(<target> FILE <file> HEADER <header> FUNCTION <qualified name>)
# Compresses the file into the target, as the definition of a function `Resource name()` that the header declares.
function(tesk_embed target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE;HEADER;FUNCTION" "")
  cmake_path(GET arg_FILE FILENAME name)
  tesk_generate(${name}.cpp COMMAND embed ${arg_FILE} ${arg_HEADER} ${arg_FUNCTION} DEPENDS ${arg_FILE})
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated/${name}.cpp)
endfunction()
