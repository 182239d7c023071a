# Word lists, definitions and puzzles, made from the system's dictionaries. See docs/content.md.

# What decides the output: the generator, our lists, and the code that draws numbers and writes the formats.
file(GLOB_RECURSE content_inputs CONFIGURE_DEPENDS src/content/* apps/lorvane-content/* assets/words/*)
# The settings that the levels are checked against.
list(APPEND content_inputs "${PROJECT_SOURCE_DIR}/assets/config/daily_puzzle.json"
     "${PROJECT_SOURCE_DIR}/assets/remote_config/lorvane/levels.json")
list(FILTER content_inputs EXCLUDE REGEX "/src/content/review\\.")
foreach(file data/codec/byte_stream.cpp data/package/asset_format.cpp data/package/content_catalog.cpp
             data/package/package_layout.cpp data/save/game_save.cpp data/words/coded_word.cpp data/words/definition.cpp
             data/words/language.cpp engine/core/random.cpp foundation/utilities/lists.h)
  list(APPEND content_inputs "${PROJECT_SOURCE_DIR}/src/${file}")
endforeach()

# Globbed, so that it is the tool that reports a missing source, with the name of its package.
file(GLOB content_sources CONFIGURE_DEPENDS
     /usr/lib/aspell/es_affix.dat /usr/lib/aspell/it_affix.dat
     /usr/share/aspell/es.cwl.gz /usr/share/aspell/it.cwl.gz
     /usr/share/dict/brazilian /usr/share/dict/dutch /usr/share/dict/french /usr/share/dict/ngerman
     /usr/share/dict/scowl/american-words.* /usr/share/dict/scowl/british-words.*
     /usr/share/dict/scowl/english-words.*
     /usr/share/mythes/th_de_DE_v2.dat /usr/share/mythes/th_es_ES_v2.dat /usr/share/mythes/th_it_IT_v2.dat
     /usr/share/mythes/th_pt_BR.dat /usr/share/mythes/thes_fr.dat
     /usr/share/onboard/models/*.lm
     /usr/share/wordnet/*.exc /usr/share/wordnet/cntlist.rev /usr/share/wordnet/data.* /usr/share/wordnet/index.*)

lorvane_cached_step(content
                    TOOL lorvane-content
                    ARGS --lists "${PROJECT_SOURCE_DIR}/assets/words" package --assets "${PROJECT_SOURCE_DIR}/assets" @OUT@
                    INPUTS ${content_inputs} ${content_sources})
