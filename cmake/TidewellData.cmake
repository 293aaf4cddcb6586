# The files the programs ship beside themselves, made at build time into ${PROJECT_BINARY_DIR}/data
# (where the platform layer finds them in a build tree): the four sounds, synthesized by
# tidewell-make-sounds; the application icon's PNG pictures for the desktop's icon theme,
# drawn from its SVG by tidewell-make-icon-pngs into ${PROJECT_BINARY_DIR}/icons (the hicolor
# layout); the help document, copied. cmake/TidewellInstall.cmake installs them.

set(TIDEWELL_DATA_DIR ${PROJECT_BINARY_DIR}/data)
set(TIDEWELL_SOUNDS welcome.wav congrats.wav clearsky.wav ok.wav)
# The desktop's id (reverse DNS): the name of the desktop entry, the AppStream data and the icon.
set(TIDEWELL_APP_ID io.github.tidewell.Tidewell)
set(TIDEWELL_ICON_SVG ${PROJECT_SOURCE_DIR}/data/icons/${TIDEWELL_APP_ID}.svg)
set(TIDEWELL_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(TIDEWELL_ICON_SIZES 16 22 24 32 48 64 128 256)

add_executable(tidewell-make-sounds tools/make_sounds.cpp src/resources/wave_synth.cpp
                                    src/resources/program_sounds.cpp)
target_include_directories(tidewell-make-sounds PRIVATE src)

find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(tidewell-make-icon-pngs tools/make_icon_pngs.cpp)
target_link_libraries(tidewell-make-icon-pngs PRIVATE Qt6::Gui Qt6::Svg)

list(TRANSFORM TIDEWELL_SOUNDS PREPEND ${TIDEWELL_DATA_DIR}/ OUTPUT_VARIABLE sound_files)
add_custom_command(
    OUTPUT ${sound_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TIDEWELL_DATA_DIR}
    COMMAND tidewell-make-sounds ${TIDEWELL_DATA_DIR}
    DEPENDS tidewell-make-sounds
    COMMENT "Synthesizing the sounds")

set(icon_files)
foreach(size IN LISTS TIDEWELL_ICON_SIZES)
    list(APPEND icon_files ${TIDEWELL_ICON_DIR}/${size}x${size}/apps/${TIDEWELL_APP_ID}.png)
endforeach()
add_custom_command(
    OUTPUT ${icon_files}
    COMMAND tidewell-make-icon-pngs ${TIDEWELL_ICON_SVG} ${TIDEWELL_ICON_DIR}
            ${TIDEWELL_ICON_SIZES}
    DEPENDS tidewell-make-icon-pngs ${TIDEWELL_ICON_SVG}
    COMMENT "Drawing the icon pictures")

set(help_file ${TIDEWELL_DATA_DIR}/tidewell-help.html)
add_custom_command(
    OUTPUT ${help_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/tidewell-help.html ${help_file}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/tidewell-help.html
    COMMENT "Copying the help document")

add_custom_target(tidewell_data ALL DEPENDS ${sound_files} ${icon_files} ${help_file})

foreach(program tidewell tidewell-info)
    if(TARGET ${program})
        add_dependencies(${program} tidewell_data)
    endif()
endforeach()
