# Remote file cache, content-delivery addresses, texts and translations.
#
# The packaged copies live in assets/fallback/ (textmapping.ini, cv.json and
# en_GB/default.mo). The catalogue is committed together with its source
# en_GB/default.po, because the resource folder is read straight from the
# tree; after editing the .po run
#   msgfmt -o assets/fallback/en_GB/default.mo assets/fallback/en_GB/default.po
# The test packaged_catalogue_matches_msgfmt fails when the two disagree.
set(_rc ${PROJECT_SOURCE_DIR}/src/manager)
add_library(remote_content STATIC
  ${_rc}/cdnManager.cpp
  ${_rc}/firstvisit.cpp
  ${_rc}/persistantManager.cpp
  ${_rc}/persistant/CacheIndex.cpp
  ${_rc}/persistant/CacheNames.cpp
  ${_rc}/persistant/DownloadProgressLine.cpp
  ${_rc}/persistant/PersistentFileDownload.cpp
  ${_rc}/persistant/Redirects.cpp
  ${_rc}/localization/TextFormats.cpp
  ${_rc}/localization/TextLoader.cpp
)
target_include_directories(remote_content PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(remote_content PUBLIC player_state engine PRIVATE fmt::fmt nlohmann_json::nlohmann_json project_warnings)

# The text lookup (`kit::S_`, `kit::_`, the tables and the built-in texts)
# needs no network and is called by the player state itself, so it is built
# into player_state; the loading half above fills its tables.
target_sources(player_state PRIVATE
  ${_rc}/localization/BuiltinTexts.cpp
  ${_rc}/localization/TextLookup.cpp
  ${_rc}/localization/TextParams.cpp
)
unset(_rc)
