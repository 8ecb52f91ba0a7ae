# How a folder becomes a library or a program. Every .cpp file below the folder belongs to it.

# The headers that nearly every file needs are compiled once for code without widgets and once for code with them.
function(clipwright_add_precompiled name)
    cmake_parse_arguments(ARG "" "" "USES;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})

    # No two builds of a precompiled header are alike, so ccache is told to go by what it is made from instead.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(TIMESTAMP ${Qt6_CONFIG} qt_build_time UTC)
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${ARG_HEADERS} Qt ${Qt6_VERSION} ${qt_build_time} GoogleTest ${GTest_VERSION}\n")
endfunction()

set(CLIPWRIGHT_CORE_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <cstdint> <functional> <map> <memory> <mutex>
    <optional> <ranges> <span> <thread> <unordered_map> <variant> <vector>
    <QDir> <QFile> <QFileInfo> <QGuiApplication> <QImage> <QKeyEvent> <QPainter> <QPainterPath> <QPointer> <QString>
    <QTimer>)
set(CLIPWRIGHT_WIDGET_HEADERS ${CLIPWRIGHT_CORE_HEADERS} <QApplication> <QDialog> <QLineEdit> <QScreen> <QWidget>)

clipwright_add_precompiled(precompiled_core USES Qt6::Gui HEADERS ${CLIPWRIGHT_CORE_HEADERS})
clipwright_add_precompiled(precompiled_widgets USES Qt6::Widgets HEADERS ${CLIPWRIGHT_WIDGET_HEADERS})

# clipwright_add_layer(<name> [WIDGETS] USES <targets...> [PRIVATE <targets...>])
# A layer links only what it names, so the linker keeps the layers apart.
function(clipwright_add_layer name)
    cmake_parse_arguments(ARG "WIDGETS" "" "USES;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    if(ARG_WIDGETS)
        target_precompile_headers(${name} REUSE_FROM precompiled_widgets)
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled_core)
    endif()
endfunction()

# Everything that a user runs, without the tests.
add_custom_target(programs)

# clipwright_add_program(<name> <layer>): the folder's main.cpp on top of its layer.
function(clipwright_add_program name layer)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${layer})
    target_precompile_headers(${name} REUSE_FROM precompiled_widgets)
    add_dependencies(${name} depot)
    add_dependencies(programs ${name})
endfunction()
