# Gives JUCE a VST2 interface: the SDK that was named, or else the free FST headers.

if(VELVANE_VST2_SDK_DIR)
    juce_set_vst2_sdk_path("${VELVANE_VST2_SDK_DIR}")
    return()
endif()

find_path(VELVANE_FST_DIR fst.h PATHS /usr/include PATH_SUFFIXES pluginterfaces/fst NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# FST has a placeholder for each value that it does not know: JUCE would report each output pin inactive
# and mono, and never hear a host ask for the tail or a soft bypass. These are the interface's published
# values. A later FST that knows one has no placeholder for it, and is left as it is.
set(known_values
    "FST_FLAG_UNKNOWN(PinIsActive)" "FST_FLAG(PinIsActive, 0)"
    "FST_FLAG_UNKNOWN(PinIsStereo)" "FST_FLAG(PinIsStereo, 1)"
    "FST_FLAG_UNKNOWN(PinUseSpeaker)" "FST_FLAG(PinUseSpeaker, 2)"
    "FST_EFFECT_OPCODE_UNKNOWN(SetBypass)" "FST_EFFECT_OPCODE(SetBypass, 44)"
    "FST_EFFECT_OPCODE_UNKNOWN(GetTailSize)" "FST_EFFECT_OPCODE(GetTailSize, 52)"
    "FST_HOST_OPCODE_UNKNOWN(IOChanged)" "FST_HOST_OPCODE(IOChanged, 13)"
    "FST_HOST_OPCODE_UNKNOWN(UpdateDisplay)" "FST_HOST_OPCODE(UpdateDisplay, 42)")

# JUCE looks under pluginterfaces/vst2.x, and its hosting code takes the size of a speaker arrangement
# to include eight speakers: with FST's open-ended array it would write past its allocation. It also
# writes a pin's short label one byte longer than the limit, which would end beyond the host's record.
foreach(header aeffect.h aeffectx.h fst.h)
    file(READ "${VELVANE_FST_DIR}/${header}" text)
    string(REPLACE "speakers[];" "speakers[8];" text "${text}")
    string(REPLACE "(MaxShortLabelLen, 8)" "(MaxShortLabelLen, 7)" text "${text}")
    set(pairs ${known_values})
    while(pairs)
        list(POP_FRONT pairs placeholder value)
        string(REPLACE "${placeholder}" "${value}" text "${text}")
    endwhile()
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/vst2/pluginterfaces/vst2.x/${header}" CONTENT "@text@" @ONLY)
endforeach()
juce_set_vst2_sdk_path("${PROJECT_BINARY_DIR}/vst2")

# FST warns about each constant whose value it does not know, and JUCE names them all.
target_compile_options(juce_vst2_sdk INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang>:-Wno-cpp -Wno-deprecated-declarations>)
