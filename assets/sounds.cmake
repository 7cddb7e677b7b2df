# Bakes each recipe file of sounds/ and music/ into the Ogg files that it names.
find_file(GRAVELARK_SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)
set(shared_parts ${CMAKE_CURRENT_SOURCE_DIR}/sounds/shared.parts)

set(all_clips "")
foreach(folder sounds music)
    file(GLOB recipes CONFIGURE_DEPENDS ${folder}/*.sound)
    foreach(recipe ${recipes})
        cmake_path(GET recipe STEM name)
        file(GLOB score CONFIGURE_DEPENDS ${folder}/${name}.abc)

        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipe})
        file(STRINGS ${recipe} clips REGEX "^sound +[A-Za-z0-9_]")
        if(NOT clips)
            message(FATAL_ERROR "${recipe} names no sound")
        endif()
        list(TRANSFORM clips REPLACE "^sound +([A-Za-z0-9_]+).*" "${GRAVELARK_BAKED_DIR}/${folder}/\\1.ogg")

        add_custom_command(OUTPUT ${clips}
            COMMAND bake-sounds ${recipe} ${shared_parts} ${GRAVELARK_SOUND_FONT}
                    ${CMAKE_CURRENT_BINARY_DIR}/${folder}/${name} ${GRAVELARK_BAKED_DIR}/${folder}
            DEPENDS bake-sounds ${recipe} ${score} ${shared_parts}
            COMMENT "Baking ${folder}/${name}.sound")
        list(APPEND all_clips ${clips})
    endforeach()
endforeach()

add_custom_target(sounds DEPENDS ${all_clips})
add_dependencies(assets sounds)
