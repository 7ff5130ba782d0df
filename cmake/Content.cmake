# The programs in tools/content turn content/ into files below VELVANE_CONTENT_DIR:
#
#   data/      the data folder, which is staged beside the plug-ins
#   embedded/  blocks that are compiled into the plug-in
#
# A build that cannot run those programs, or would run them slowly, borrows the folder of one that has.

set(VELVANE_STAGE_DIR "${PROJECT_BINARY_DIR}/stage")

if(VELVANE_PREBUILT_CONTENT)
    set(VELVANE_CONTENT_DIR "${VELVANE_PREBUILT_CONTENT}")
else()
    set(VELVANE_CONTENT_DIR "${PROJECT_BINARY_DIR}/content")
endif()
file(MAKE_DIRECTORY "${VELVANE_CONTENT_DIR}/data")

# The licence of Velvane's own code, which JUCE's and FST's extend to every binary built with them.
if(NOT VELVANE_PREBUILT_CONTENT)
    configure_file("${PROJECT_SOURCE_DIR}/LICENSE" "${VELVANE_CONTENT_DIR}/data/Licences/GPL-3.txt" COPYONLY)
endif()

add_custom_target(velvane_content ALL)

# velvane_make_content(<name> SOURCES <the program's sources> [LIBRARIES <targets>]
#                      INPUTS <files in content/> OUTPUTS <files in the content folder> [ARGS <more>])
#
# Builds the program velvane-make-<name> and runs it as `<program> <content/> <content folder> <more>`
# whenever it or an input changes. The target velvane_content_<name> stands for its outputs.
function(velvane_make_content name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBRARIES;INPUTS;OUTPUTS;ARGS")
    if(VELVANE_PREBUILT_CONTENT)
        add_custom_target(velvane_content_${name})
        return()
    endif()

    add_executable(velvane-make-${name} ${ARG_SOURCES})
    target_link_libraries(velvane-make-${name} PRIVATE velvane_content_tools velvane_warnings ${ARG_LIBRARIES})

    list(TRANSFORM ARG_INPUTS PREPEND "${PROJECT_SOURCE_DIR}/content/")
    list(TRANSFORM ARG_OUTPUTS PREPEND "${VELVANE_CONTENT_DIR}/")
    add_custom_command(OUTPUT ${ARG_OUTPUTS}
        COMMAND velvane-make-${name} "${PROJECT_SOURCE_DIR}/content" "${VELVANE_CONTENT_DIR}" ${ARG_ARGS}
        DEPENDS velvane-make-${name} ${ARG_INPUTS}
        COMMENT "Making ${name}"
        VERBATIM)
    add_custom_target(velvane_content_${name} DEPENDS ${ARG_OUTPUTS})
    add_dependencies(velvane_content velvane_content_${name})
endfunction()

# velvane_list_sections(<variable> <recipe in content/>) gives the names of its sections, in lower case.
function(velvane_list_sections variable recipe)
    set(path "${PROJECT_SOURCE_DIR}/content/${recipe}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
    file(STRINGS "${path}" sections REGEX "^\\[")
    list(TRANSFORM sections REPLACE "^.(.*)].*" "\\1")
    list(TRANSFORM sections TOLOWER)
    set(${variable} ${sections} PARENT_SCOPE)
endfunction()

add_custom_target(velvane_stage_data ALL
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "${VELVANE_CONTENT_DIR}/data" "${VELVANE_STAGE_DIR}/Mossvinde/Velvane"
    VERBATIM)
add_dependencies(velvane_stage_data velvane_content)

# velvane_embed(<target> NAMESPACE <name> CONTENT <names given to velvane_make_content>
#               FILES <files below embedded/, or absolute paths>)
#
# Makes a static library of the files' bytes, declared in <name>.h. This is juce_add_binary_data for files
# that are made by the build: that one wants them there beforehand, and does not notice when they change.
function(velvane_embed target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "NAMESPACE" "CONTENT;FILES")
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/${target}")

    set(files "")
    set(sources "")
    foreach(file IN LISTS ARG_FILES)
        cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${VELVANE_CONTENT_DIR}/embedded")
        list(APPEND files "${file}")
        list(LENGTH files number)
        list(APPEND sources "${folder}/BinaryData${number}.cpp")
    endforeach()
    list(JOIN files "\n" lines)
    file(CONFIGURE OUTPUT "${folder}/files.txt" CONTENT "@lines@\n" @ONLY)

    add_custom_command(OUTPUT ${sources} "${folder}/${ARG_NAMESPACE}.h"
        COMMAND juce::juceaide binarydata ${ARG_NAMESPACE} ${ARG_NAMESPACE}.h "${folder}" "${folder}/files.txt"
        DEPENDS "${folder}/files.txt" ${files}
        COMMENT "Embedding ${ARG_NAMESPACE}"
        VERBATIM)
    add_library(${target} STATIC ${sources} "${folder}/${ARG_NAMESPACE}.h")
    target_include_directories(${target} SYSTEM INTERFACE "${folder}")
    foreach(name IN LISTS ARG_CONTENT)
        add_dependencies(${target} velvane_content_${name})
    endforeach()
endfunction()
