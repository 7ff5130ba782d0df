# The fonts, and the drawing of pictures from their sources in content/. See docs/art.md.

set(VELVANE_FONT_DIR "${VELVANE_CONTENT_DIR}/embedded/fonts")
set(VELVANE_FONTS Overpass-Regular.ttf Overpass-SemiBold.ttf Overpass-Bold.ttf Unbounded-SemiBold.ttf)
list(TRANSFORM VELVANE_FONTS PREPEND "${VELVANE_FONT_DIR}/")

# Puts the fonts into VELVANE_FONT_DIR and their licences into the data folder.
function(velvane_copy_fonts)
    set(project "${PROJECT_SOURCE_DIR}/content/fonts")
    set(packages "${project}/node_modules/@expo-google-fonts")
    if(NOT EXISTS "${packages}")
        find_program(VELVANE_NPM NAMES npm.cmd npm REQUIRED)
        execute_process(COMMAND "${VELVANE_NPM}" ci WORKING_DIRECTORY "${project}" COMMAND_ERROR_IS_FATAL ANY)
    endif()

    set(faces overpass/400Regular/Overpass_400Regular overpass/600SemiBold/Overpass_600SemiBold
        overpass/700Bold/Overpass_700Bold unbounded/600SemiBold/Unbounded_600SemiBold)
    foreach(face font IN ZIP_LISTS faces VELVANE_FONTS)
        execute_process(COMMAND "${VELVANE_NODE}" "${PROJECT_SOURCE_DIR}/tools/content/art/copy-font.mjs"
            "${packages}/${face}.ttf" "${font}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    foreach(family Overpass Unbounded)
        string(TOLOWER ${family} package)
        configure_file("${packages}/${package}/LICENSE_FONT" "${VELVANE_CONTENT_DIR}/data/Licences/${family}.txt" COPYONLY)
    endforeach()
endfunction()

if(NOT VELVANE_PREBUILT_CONTENT)
    find_program(VELVANE_NODE NAMES node nodejs REQUIRED)
    find_program(VELVANE_RSVG_CONVERT rsvg-convert REQUIRED)
    velvane_copy_fonts()
    configure_file("${PROJECT_SOURCE_DIR}/tools/content/art/fonts.conf.in" "${PROJECT_BINARY_DIR}/fonts.conf" @ONLY)
endif()

# velvane_draw(<name> INTO <folder in the content folder> SOURCES <.svg and .mjs files in content/>
#              [IMPORTS <what those import from content/, beside art/svg.mjs>] [OUTPUTS <files in the folder>])
#
# Empties the folder and draws the sources into it whenever one of them changes. The target velvane_content_<name>
# and the file drawn/<name> in the content folder stand for the result; OUTPUTS names what other rules depend on.
function(velvane_draw name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "INTO" "SOURCES;IMPORTS;OUTPUTS")
    if(VELVANE_PREBUILT_CONTENT)
        add_custom_target(velvane_content_${name})
        return()
    endif()

    set(program "${PROJECT_SOURCE_DIR}/tools/content/art/draw.mjs")
    set(folder "${VELVANE_CONTENT_DIR}/${ARG_INTO}")
    set(stamp "${VELVANE_CONTENT_DIR}/drawn/${name}")
    list(APPEND ARG_IMPORTS art/svg.mjs)
    list(TRANSFORM ARG_IMPORTS PREPEND "${PROJECT_SOURCE_DIR}/content/")
    list(TRANSFORM ARG_SOURCES PREPEND "${PROJECT_SOURCE_DIR}/content/")
    list(TRANSFORM ARG_OUTPUTS PREPEND "${folder}/")
    add_custom_command(OUTPUT "${stamp}" ${ARG_OUTPUTS}
        COMMAND "${CMAKE_COMMAND}" -E rm -rf "${folder}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}" "${VELVANE_CONTENT_DIR}/drawn"
        COMMAND "${VELVANE_NODE}" "${program}" "${VELVANE_RSVG_CONVERT}" "${PROJECT_BINARY_DIR}/fonts.conf"
            "${folder}" ${ARG_SOURCES}
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS "${program}" "${PROJECT_BINARY_DIR}/fonts.conf" ${VELVANE_FONTS} ${ARG_SOURCES} ${ARG_IMPORTS}
        COMMENT "Drawing ${name}"
        VERBATIM)
    add_custom_target(velvane_content_${name} DEPENDS "${stamp}")
    add_dependencies(velvane_content velvane_content_${name})
endfunction()
