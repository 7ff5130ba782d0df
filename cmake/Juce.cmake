# JUCE's module targets add their sources to everything that links them. Here each module is compiled
# once, into one of three libraries, and its own target is left carrying only flags and include paths:
#
#   velvane_juce             everything below the audio processor
#   velvane_juce_processors  juce_audio_processors as a plug-in needs it
#   velvane_juce_hosting     juce_audio_processors with the hosting classes, and the audio devices

if(VELVANE_JUCE_DIR)
    add_subdirectory("${VELVANE_JUCE_DIR}" juce EXCLUDE_FROM_ALL)
else()
    find_package(JUCE CONFIG REQUIRED)
endif()

include(Vst2Headers)

if(VELVANE_AAX_SDK_DIR)
    juce_set_aax_sdk_path("${VELVANE_AAX_SDK_DIR}")
endif()

function(velvane_add_juce_library target)
    add_library(${target} STATIC EXCLUDE_FROM_ALL)
    foreach(module IN LISTS ARGN)
        get_target_property(sources ${module} INTERFACE_JUCE_MODULE_SOURCES)
        set_target_properties(${module} PROPERTIES INTERFACE_SOURCES "")
        target_sources(${target} PRIVATE ${sources})
        target_link_libraries(${target} PUBLIC ${module})
    endforeach()
    target_include_directories(${target} SYSTEM PUBLIC "${JUCE_MODULES_DIR}")
endfunction()

velvane_add_juce_library(velvane_juce
    juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra
    juce_audio_basics juce_audio_formats juce_dsp)
target_compile_definitions(velvane_juce PUBLIC
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_MODAL_LOOPS_PERMITTED=1 # lets the host and the tests pump the message loop
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)
# The convolutions spend most of their time in JUCE's FFT, which is many times faster on FFTW. Only its
# complex transforms are used while playing: FFTW allocates in JUCE's real ones.
target_compile_definitions(velvane_juce PUBLIC JUCE_DSP_USE_STATIC_FFTW=1)
target_link_libraries(velvane_juce PUBLIC velvane::fftw3)

# The window code asks this to know that it may live inside another program's window.
target_compile_definitions(velvane_juce PRIVATE JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1)

# Debian strips JUCE's own copies of libpng and libjpeg, so its PNG and JPEG formats stand on ours, on both
# systems. Only trusted pictures reach them: files from outside go through files/DecodeImage.h.
target_link_libraries(velvane_juce PRIVATE velvane::png velvane::jpeg)
# Debian's JUCE would link every plug-in and program with Debian's own zlib, libpng and libjpeg, shared on
# Linux, and FreeType's flags bring Debian's libpng headers along, which would be found before ours.
get_target_property(libraries juce_core INTERFACE_LINK_LIBRARIES)
list(TRANSFORM libraries REPLACE "^z$" velvane::zlib)
set_target_properties(juce_core PROPERTIES INTERFACE_LINK_LIBRARIES "${libraries}")
if(TARGET pkgconfig_JUCE_IMG_LINUX_DEPS)
    foreach(property INCLUDE_DIRECTORIES LINK_LIBRARIES LINK_OPTIONS COMPILE_OPTIONS)
        set_target_properties(pkgconfig_JUCE_IMG_LINUX_DEPS PROPERTIES INTERFACE_${property} "")
    endforeach()
endif()
if(TARGET pkgconfig_juce_graphics_LINUX_DEPS)
    get_target_property(folders pkgconfig_juce_graphics_LINUX_DEPS INTERFACE_INCLUDE_DIRECTORIES)
    list(FILTER folders EXCLUDE REGEX "/libpng")
    set_target_properties(pkgconfig_juce_graphics_LINUX_DEPS PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${folders}")
endif()

velvane_add_juce_library(velvane_juce_processors juce_audio_processors)
target_link_libraries(velvane_juce_processors PUBLIC velvane_juce)

velvane_add_juce_library(velvane_juce_hosting juce_audio_processors juce_audio_devices)
target_link_libraries(velvane_juce_hosting PUBLIC velvane_juce PRIVATE juce_vst2_sdk)
target_compile_definitions(velvane_juce_hosting PUBLIC JUCE_PLUGINHOST_VST=1 JUCE_PLUGINHOST_VST3=1)
