# tests of the bank vault event's manager against the test server
glimmora_add_test(NAME bank_vault_test
  SOURCES
    manager/connection/ServiceTest.cpp
    bankvault/BankVaultManagerTest.cpp
    bankvault/BankVaultRafflesTest.cpp
  LIBS system_shell net_test_server)
