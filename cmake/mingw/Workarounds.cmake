# What JUCE needs in order to build with MinGW.

target_compile_definitions(velvane_juce PUBLIC JUCE_USE_DIRECTWRITE=0)
