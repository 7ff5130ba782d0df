# On Linux a VST3's windows live on the host's run loop, which JUCE's wrapper counts once for each of them.
# In 7.0.5 closing one window forgets every count, so where the host has one loop for all, the windows of
# the other instances freeze. Such a wrapper is compiled from a copy that forgets only one.
function(velvane_mend_vst3_run_loop target)
    set(module_dir "${JUCE_MODULES_DIR}/juce_audio_plugin_client")
    set(wrapper "${module_dir}/VST3/juce_VST3_Wrapper.cpp")
    if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT EXISTS "${wrapper}")
        return()
    endif()

    file(READ "${wrapper}" text)
    string(REPLACE "hostRunLoops.erase (runLoop);" "hostRunLoops.extract (runLoop);" text "${text}")

    set(patched "${PROJECT_BINARY_DIR}/vst3/juce_VST3_Wrapper.cpp")
    file(CONFIGURE OUTPUT "${patched}" CONTENT "@text@" @ONLY)
    set_source_files_properties("${patched}" PROPERTIES INCLUDE_DIRECTORIES "${module_dir}/VST3")
    set_source_files_properties("${module_dir}/juce_audio_plugin_client_VST3.cpp" PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE "${patched}")
endfunction()
