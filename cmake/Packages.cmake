# velvane_add_package(<name> HEADER <file below the include folder> [LIBRARIES <archive>...]
#                     [FROM_SOURCE_ON_LINUX] [LICENCE <title> <files>...])
#
# Makes velvane::<name> of a library that Debian packages, linked statically so that what ships needs no
# library that some systems lack or name otherwise. On Linux the headers and archives are Debian's own -dev
# package's; where Debian's archives are not position-independent, a plug-in cannot take them in, and
# FROM_SOURCE_ON_LINUX takes them from VELVANE_LINUX_PACKAGES, where scripts/setup builds Debian's source
# package by its recipe in cmake/linux/packages/. For Windows they are in VELVANE_MINGW_PACKAGES, cross-built
# in the same way by the recipes in cmake/mingw/packages/. The licence files are joined into the data
# folder's Licences/<title>.txt.

if(DEFINED ENV{XDG_CACHE_HOME})
    set(cache "$ENV{XDG_CACHE_HOME}")
else()
    set(cache "$ENV{HOME}/.cache")
endif()
set(VELVANE_LINUX_PACKAGES "${cache}/velvane/linux-packages" CACHE PATH
    "Where scripts/build-libraries puts the libraries that the Linux build takes from Debian's sources")
set(VELVANE_MINGW_PACKAGES "${cache}/velvane/mingw-packages" CACHE PATH
    "Where scripts/build-libraries puts the libraries for the Windows build")

function(velvane_add_package name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "FROM_SOURCE_ON_LINUX" "HEADER" "LIBRARIES;LICENCE")
    if(MINGW)
        set(where PATHS "${VELVANE_MINGW_PACKAGES}" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
        set(remedy "run scripts/setup windows")
    elseif(ARG_FROM_SOURCE_ON_LINUX)
        set(where PATHS "${VELVANE_LINUX_PACKAGES}" NO_DEFAULT_PATH)
        set(remedy "run scripts/setup build")
    else()
        set(where "")
        set(remedy "install Debian's package of it")
    endif()

    # Looked for again at every configure, so that a build never keeps a library from where it was before.
    find_path(headers "${ARG_HEADER}" ${where} PATH_SUFFIXES include NO_CACHE)
    if(NOT headers)
        message(FATAL_ERROR "${ARG_HEADER} of ${name} is missing: ${remedy}")
    endif()

    add_library(velvane::${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(velvane::${name} SYSTEM INTERFACE "${headers}")

    foreach(library IN LISTS ARG_LIBRARIES)
        set(file "lib${library}.a")
        unset(archive)
        find_library(archive "${file}" ${where} PATH_SUFFIXES lib NO_CACHE)
        if(NOT archive)
            message(FATAL_ERROR "${file} of ${name} is missing: ${remedy}")
        endif()
        target_link_libraries(velvane::${name} INTERFACE "${archive}")
        set_property(GLOBAL APPEND PROPERTY VELVANE_PACKAGE_ARCHIVES "${file}")
    endforeach()

    # The content, and with it the data folder, is made once for all builds.
    if(ARG_LICENCE AND NOT VELVANE_PREBUILT_CONTENT)
        list(POP_FRONT ARG_LICENCE title)
        set(text "")
        foreach(file IN LISTS ARG_LICENCE)
            file(READ "${file}" part)
            string(APPEND text "${part}\n")
        endforeach()
        file(CONFIGURE OUTPUT "${VELVANE_CONTENT_DIR}/data/Licences/${title}.txt" CONTENT "@text@" @ONLY)
    endif()
endfunction()

# FFTW, for the transforms of the convolutions.
velvane_add_package(fftw3 HEADER fftw3.h LIBRARIES fftw3f
    LICENCE FFTW /usr/share/doc/libfftw3-dev/copyright /usr/share/common-licenses/GPL-2)

# The picture decoders, on which JUCE's own PNG and JPEG formats stand as well.
velvane_add_package(zlib HEADER zlib.h LIBRARIES z FROM_SOURCE_ON_LINUX
    LICENCE zlib /usr/share/doc/zlib1g-dev/copyright)
velvane_add_package(png HEADER png.h LIBRARIES png16 FROM_SOURCE_ON_LINUX
    LICENCE libpng /usr/share/doc/libpng-dev/copyright)
target_link_libraries(velvane::png INTERFACE velvane::zlib)
velvane_add_package(jpeg HEADER jpeglib.h LIBRARIES jpeg FROM_SOURCE_ON_LINUX
    LICENCE libjpeg-turbo /usr/share/doc/libjpeg62-turbo-dev/copyright)
velvane_add_package(gif HEADER gif_lib.h LIBRARIES gif LICENCE giflib /usr/share/doc/libgif-dev/copyright)

# nlohmann's JSON, for the indexes of piano packs and the zones of instruments: other people's files.
velvane_add_package(nlohmann_json HEADER nlohmann/json.hpp
    LICENCE nlohmann-json /usr/share/doc/nlohmann-json3-dev/copyright)
