# The memorel program: the drill's windows, on the drill core and the shared windows.
# Included from drill/CMakeLists.txt.

# The statistics window's rows and figures.
target_sources(verbs_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/StatisticsGrid.cpp
)

if(TARGET shared_windows)
    add_library(memorel_windows STATIC)
    target_link_libraries(memorel_windows PUBLIC shared_windows)
    target_sources(memorel_windows PRIVATE
        ${CMAKE_CURRENT_LIST_DIR}/CheckBoxPair.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DialogBackground.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Form1.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Form2.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Form3.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Form4.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Form5.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Form6.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Form7.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Form8.cpp
    )
    add_executable(memorel ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
    target_link_libraries(memorel PRIVATE memorel_windows)
endif()
