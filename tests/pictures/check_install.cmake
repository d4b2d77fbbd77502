cmake_minimum_required(VERSION 3.25)

# Installs the build into a folder of its own and checks that a desktop finds
# the program there: the executable, its menu entry and its icon.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DBINDIR=... -DDATADIR=... \
#         -DDESKTOP_FILE_VALIDATE=... -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(executable "${PREFIX}/${BINDIR}/quadravoltex")
if(NOT EXISTS "${executable}" OR IS_DIRECTORY "${executable}")
    message(FATAL_ERROR "no executable at ${executable}")
endif()

set(entry "${PREFIX}/${DATADIR}/applications/quadravoltex.desktop")
if(NOT EXISTS "${entry}")
    message(FATAL_ERROR "no desktop entry at ${entry}")
endif()
file(STRINGS "${entry}" lines)
foreach(wanted "[Desktop Entry]" "Type=Application" "Name=QUADRAVOLTEX" "Exec=quadravoltex"
        "Icon=quadravoltex")
    if(NOT wanted IN_LIST lines)
        message(FATAL_ERROR "the desktop entry lacks the line ${wanted}")
    endif()
endforeach()
# Its hints count too: a hint such as two main categories lists the
# program twice in menus.
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}"
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0 OR NOT report STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate rejects the desktop entry:\n${report}")
endif()

foreach(size 16 32)
    set(icon "${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/quadravoltex.png")
    if(NOT EXISTS "${icon}")
        message(FATAL_ERROR "no ${size}x${size} icon at ${icon}")
    endif()
    # The PNG signature, then the header chunk's width and height.
    file(READ "${icon}" signature LIMIT 8 HEX)
    file(READ "${icon}" dimensions OFFSET 16 LIMIT 8 HEX)
    math(EXPR hexSize "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${hexSize}" 2 -1 hexSize)
    string(LENGTH "${hexSize}" digits)
    math(EXPR padding "8 - ${digits}")
    string(REPEAT "0" ${padding} zeros)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR
       NOT dimensions STREQUAL "${zeros}${hexSize}${zeros}${hexSize}")
        message(FATAL_ERROR "${icon} is not a ${size}x${size} PNG image")
    endif()
endforeach()
message(STATUS "installed: program, desktop entry, icons")
