# Sprites, rigs, the font and the plain text resources; docs/assets.md describes them.
set(source_dir ${CMAKE_CURRENT_SOURCE_DIR})
set(work_dir ${CMAKE_CURRENT_BINARY_DIR})

# One command for each atlas group, so that a changed drawing bakes only its own group again.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS sprites/*.svg)
set(groups "")
foreach(drawing ${drawings})
    file(RELATIVE_PATH path ${source_dir}/sprites ${drawing})
    if(path MATCHES "^(themes/[^/]+|[^/]+)/")
        string(REPLACE "/" "-" group ${CMAKE_MATCH_1})
    else()
        set(group common)
    endif()
    list(APPEND groups ${group})
    list(APPEND drawings_of_${group} ${drawing})
endforeach()
list(REMOVE_DUPLICATES groups)

set(indexes "")
foreach(group ${groups})
    set(index ${work_dir}/${group}.index)
    add_custom_command(OUTPUT ${index}
        COMMAND bake-pictures atlas ${source_dir} ${GRAVELARK_BAKED_DIR} ${group} ${index} ${drawings_of_${group}}
        DEPENDS bake-pictures palette.css ${drawings_of_${group}}
        COMMENT "Baking the atlas ${group}" VERBATIM)
    list(APPEND indexes ${index})
endforeach()
add_custom_command(OUTPUT ${GRAVELARK_BAKED_DIR}/sprites.index
    COMMAND ${CMAKE_COMMAND} -E cat ${indexes} > ${GRAVELARK_BAKED_DIR}/sprites.index
    DEPENDS ${indexes} VERBATIM)

file(GLOB_RECURSE rigs CONFIGURE_DEPENDS rigs/*.rig)
add_custom_command(OUTPUT ${work_dir}/rigs.checked
    COMMAND bake-pictures check ${source_dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${work_dir}/rigs.checked
    DEPENDS bake-pictures ${rigs} ${indexes}
    COMMENT "Checking the rigs" VERBATIM)

add_custom_command(OUTPUT ${GRAVELARK_BAKED_DIR}/icon.png
    COMMAND bake-pictures picture ${source_dir} ${source_dir}/icon.svg ${GRAVELARK_BAKED_DIR}/icon.png
    DEPENDS bake-pictures palette.css icon.svg
    COMMENT "Baking the icon" VERBATIM)

set(baked_files ${GRAVELARK_BAKED_DIR}/sprites.index ${GRAVELARK_BAKED_DIR}/icon.png ${work_dir}/rigs.checked)
macro(pack_as_it_is source resource)
    add_custom_command(OUTPUT ${GRAVELARK_BAKED_DIR}/${resource}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${GRAVELARK_BAKED_DIR}/${resource}
        DEPENDS ${source} COMMENT "Packing ${resource}" VERBATIM)
    list(APPEND baked_files ${GRAVELARK_BAKED_DIR}/${resource})
endmacro()

file(GLOB_RECURSE texts CONFIGURE_DEPENDS RELATIVE ${source_dir} *.csv *.json *.txt *.xml *.rig config/* tables/* levels/*)
list(FILTER texts EXCLUDE REGEX "CMakeLists.txt$")
list(REMOVE_DUPLICATES texts)
foreach(text ${texts})
    pack_as_it_is(${source_dir}/${text} ${text})
endforeach()

# A resource whose source is gone must not live on in the build.
foreach(text ${GRAVELARK_PACKED_TEXTS})
    if(NOT EXISTS ${source_dir}/${text})
        file(REMOVE ${GRAVELARK_BAKED_DIR}/${text})
    endif()
endforeach()
set(GRAVELARK_PACKED_TEXTS "${texts}" CACHE INTERNAL "")

find_file(GRAVELARK_FONT LeagueSpartan-Black.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
find_file(GRAVELARK_FONT_LICENSE copyright PATHS /usr/share/doc/fonts-league-spartan NO_DEFAULT_PATH REQUIRED)
pack_as_it_is(${GRAVELARK_FONT} fonts/LeagueSpartan-Black.otf)
pack_as_it_is(${GRAVELARK_FONT_LICENSE} fonts/LICENSE.txt)

add_custom_target(pictures DEPENDS ${baked_files})
add_dependencies(assets pictures)
