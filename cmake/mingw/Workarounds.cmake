# What JUCE needs in order to build with MinGW.

target_compile_definitions(velvane_juce PUBLIC JUCE_USE_DIRECTWRITE=0)

# Debian strips JUCE's own copies of libpng and libjpeg, and has neither for MinGW. The graphics module
# is compiled without its two loaders, and Windows' imaging component stands in for them.
if(NOT VELVANE_JUCE_DIR)
    set(module_dir "${JUCE_MODULES_DIR}/juce_graphics")
    set(patched "${PROJECT_BINARY_DIR}/mingw/juce_graphics.cpp")

    file(READ "${module_dir}/juce_graphics.cpp" text)
    string(REGEX REPLACE "#include \"image_formats/juce_(JPEG|PNG)Loader.cpp\"" "" text "${text}")
    file(CONFIGURE OUTPUT "${patched}" CONTENT "@text@" @ONLY)
    set_source_files_properties("${patched}" PROPERTIES INCLUDE_DIRECTORIES "${module_dir}")
    set_source_files_properties("${module_dir}/juce_graphics.cpp" PROPERTIES HEADER_FILE_ONLY ON)

    target_sources(velvane_juce PRIVATE "${patched}" "${CMAKE_CURRENT_LIST_DIR}/PictureCodecs.cpp")
    target_link_libraries(velvane_juce PRIVATE windowscodecs)
endif()
