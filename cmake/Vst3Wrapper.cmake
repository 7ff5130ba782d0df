# JUCE 7.0.5's VST3 wrapper is compiled from a copy with two faults mended:
# - On Linux a VST3's windows live on the host's run loop, which the wrapper counts once for each of them.
#   Closing one window forgets every count, so where the host has one loop for all, the windows of the other
#   instances freeze. The copy forgets only one.
# - A host asks which parameter stands for a MIDI controller on a channel, and the wrapper looks the answer up
#   in a table of 16 channels and 130 controllers with whatever numbers it is given: the SDK's validator asks
#   for controller 130. The copy answers a channel or controller outside the table with kResultFalse, as the
#   wrapper answers every such question when it is built to map no controllers.
function(velvane_mend_vst3_wrapper target)
    set(module_dir "${JUCE_MODULES_DIR}/juce_audio_plugin_client")
    set(wrapper "${module_dir}/VST3/juce_VST3_Wrapper.cpp")
    if(NOT EXISTS "${wrapper}")
        return()
    endif()

    file(READ "${wrapper}" text)
    string(REPLACE "hostRunLoops.erase (runLoop);" "hostRunLoops.extract (runLoop);" text "${text}")
    string(REPLACE
        "resultID = midiControllerToParameter[channel][midiControllerNumber];"
        "if (! isPositiveAndBelow ((int) channel, (int) numMIDIChannels) || ! isPositiveAndBelow ((int) midiControllerNumber, (int) Vst::kCountCtrlNumber))
            return kResultFalse;

        resultID = midiControllerToParameter[channel][midiControllerNumber];"
        text "${text}")

    set(patched "${PROJECT_BINARY_DIR}/vst3/juce_VST3_Wrapper.cpp")
    file(CONFIGURE OUTPUT "${patched}" CONTENT "@text@" @ONLY)
    set_source_files_properties("${patched}" PROPERTIES INCLUDE_DIRECTORIES "${module_dir}/VST3")
    set_source_files_properties("${module_dir}/juce_audio_plugin_client_VST3.cpp" PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE "${patched}")
endfunction()
