# The baker and the `content` target, which runs it in every build. The baker itself finds out what is stale.

# Baking is heavy work, whatever the preset.
target_compile_options(baker_objects PRIVATE -O2)

# Cached pictures and clips are keyed by the code that made them too.
function(tidehall_code_digest folder source)
    file(GLOB code ${folder}/*)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${code})
    set(digest "")
    foreach(file ${code})
        file(MD5 ${file} one)
        string(MD5 digest "${digest}${one}")
    endforeach()
    set_property(SOURCE ${folder}/${source} PROPERTY COMPILE_DEFINITIONS CODE_DIGEST="${digest}")
endfunction()
tidehall_code_digest(tools/baker/pictures picture.cpp)
tidehall_code_digest(tools/baker/sounds sound_step.cpp)

# Every build waits for the baker, so it takes only the parts of the fish layer that the authoring scene is made of.
file(GLOB authoring CONFIGURE_DEPENDS src/fish/session/authoring/*.cpp src/fish/session/paths/*.cpp)
foreach(part fish/fish_body fish/fish_info tables/built_in_table tables/fish_config tables/fish_kind
             tables/gun_config tides/fish_tide_config)
    list(APPEND authoring src/fish/session/${part}.cpp)
endforeach()
target_sources(tidehall-author PRIVATE ${authoring} src/framework/animation/animator_relays.cpp)
target_link_libraries(tidehall-author PRIVATE engine pugixml)

# The font and SVG libraries keep memory until exit, and lock in ways that the thread sanitizer cannot see.
add_custom_target(content ALL
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 TSAN_OPTIONS=report_bugs=0
            $<TARGET_FILE:tidehall-author> bake ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content
    COMMENT "Baking content" VERBATIM)
add_dependencies(content tidehall-author)
