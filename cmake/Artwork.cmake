# The font, pictures, sound effects and music. Each folder of pictures and each score is a step of its
# own, so that an edit redoes little.

find_file(LORVANE_TEXT_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(LORVANE_EMOJI_FONT NotoColorEmoji.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)
find_file(LORVANE_SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)

configure_file("${LORVANE_TEXT_FONT}" "${LORVANE_SHARE_DIR}/fonts/Quicksand-Bold.ttf" COPYONLY)

# What Quicksand lacks, glyph by glyph: other scripts, and emoji. The game opens each on the first letter
# that needs it.
foreach(fallback NotoSans-Bold.ttf NotoSansArabic-Bold.ttf NotoSansHebrew-Bold.ttf NotoSansDevanagari-Bold.ttf
                 NotoSansThai-Bold.ttf NotoSansCJK-Bold.ttc)
  find_file(font_${fallback} ${fallback} PATHS /usr/share/fonts/truetype/noto /usr/share/fonts/opentype/noto
            REQUIRED NO_CACHE)
  configure_file("${font_${fallback}}" "${LORVANE_SHARE_DIR}/fonts/${fallback}" COPYONLY)
endforeach()
configure_file("${LORVANE_EMOJI_FONT}" "${LORVANE_SHARE_DIR}/fonts/NotoColorEmoji.ttf" COPYONLY)

# lorvane_artwork_step(<name> CODE <folder of src/artwork> SOURCES <pattern> ARGS <argument>...)
function(lorvane_artwork_step name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "CODE;SOURCES" ARGS)
  file(GLOB inputs CONFIGURE_DEPENDS "${arg_SOURCES}" "${PROJECT_SOURCE_DIR}/src/artwork/${arg_CODE}/*"
       "${PROJECT_SOURCE_DIR}/apps/lorvane-artwork/*")
  lorvane_cached_step(${name} TOOL lorvane-artwork ARGS ${arg_ARGS} INPUTS ${inputs})
endfunction()

block()
  set(assets "${PROJECT_SOURCE_DIR}/assets")

  file(GLOB folders CONFIGURE_DEPENDS "${assets}/art/*")
  foreach(folder IN LISTS folders)
    cmake_path(GET folder FILENAME name)
    lorvane_artwork_step(art_${name} CODE pictures SOURCES "${folder}/*"
                         ARGS pictures "${folder}" @OUT@/art --emoji-font "${LORVANE_EMOJI_FONT}")
  endforeach()
  lorvane_artwork_step(picture_index CODE pictures SOURCES "${assets}/art/*/*"
                       ARGS index "${assets}/art" @OUT@/art/index.json)

  lorvane_artwork_step(sound CODE sound SOURCES "${assets}/sound/*" ARGS effects "${assets}/sound" @OUT@/sound)

  file(GLOB scores CONFIGURE_DEPENDS "${assets}/music/*.json")
  foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    lorvane_artwork_step(music_${name} CODE sound SOURCES "${score}"
                         ARGS music "${score}" @OUT@/music/${name}.wav --sound-font "${LORVANE_SOUND_FONT}")
  endforeach()
endblock()
