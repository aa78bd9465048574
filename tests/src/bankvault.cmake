# tests of the bank vault event's manager against the test server
glimmora_add_test(NAME bank_vault_test
  SOURCES
    manager/connection/ServiceTest.cpp
    bankvault/BankVaultManagerTest.cpp
    bankvault/BankVaultRafflesTest.cpp
  LIBS system_shell net_test_server)
# the vault's main view in a test overlay, drawn from the vault's pack
glimmora_add_test(NAME bank_vault_views_test
  SOURCES
    shell/ShellTest.cpp
    bankvault/VaultMainViewTest.cpp
  LIBS system_shell content_test_server)
add_dependencies(bank_vault_views_test app_artwork app_sounds drawn_packs)
# the vault overlay with its menu, logo, main section and help
glimmora_add_test(NAME bank_vault_overlay_test
  SOURCES
    shell/ShellTest.cpp
    bankvault/VaultOverlayTest.cpp
  LIBS system_shell content_test_server)
add_dependencies(bank_vault_overlay_test app_artwork app_sounds drawn_packs)
# the vault's raffle page, day panel, video and win views in a test overlay
glimmora_add_test(NAME bank_vault_raffle_views_test
  SOURCES
    shell/ShellTest.cpp
    bankvault/VaultRaffleViewTest.cpp
  LIBS system_shell content_test_server)
add_dependencies(bank_vault_raffle_views_test app_artwork app_sounds drawn_packs)
# the vault's games-list teaser and flag, made by their folder
glimmora_add_test(NAME bank_vault_teasers_test
  SOURCES
    shell/ShellTest.cpp
    bankvault/BankVaultTeasersTest.cpp
  LIBS system_shell content_test_server)
add_dependencies(bank_vault_teasers_test app_artwork content_artwork)
# the vault's panel beside the slot over progress pushes
glimmora_add_test(NAME bank_vault_ingame_test
  SOURCES
    manager/connection/ServiceTest.cpp
    events/EventsTest.cpp
    events/RemotePicturesTest.cpp
    remote/FakePictures.cpp
    bankvault/VaultIngameTeaserTest.cpp
  LIBS system_shell net_test_server)
